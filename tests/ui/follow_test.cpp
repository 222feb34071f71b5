// Following the game: while the newest save game is shown, a save written into SAVES is shown
// once it is complete, without a box; a picked save game stays; a deleted newest one gives way
// to the next newest; a reload that fails keeps the list and says so in the status bar.
#include "platform/crt/file_read.h"
#include "platform/crt/testing/stand_ins.h"
#include "platform/owl/testing/dialog_actions.h"
#include "platform/owl/testing/dialog_responder.h"
#include "platform/owl/testing/run_messages.h"
#include "program_fixture.h"
#include "res/resource_ids.h"

#include <filesystem>
#include <fstream>

using namespace core;

namespace {

namespace fs = std::filesystem;

constexpr int kListId = 213;
constexpr int kPatience = 5000;  // far beyond the second a save must stand still

gamewriter::SaveGame NamedSave(const char* name) {
    gamewriter::SaveGame save = gamewriter::AnnaSave();
    save.saveName = name;
    return save;
}

class FollowTest : public ProgramTest {
protected:
    FollowTest() {
        gamewriter::SetLastWriteTime(game.Saves() / "DKSAVE3.SAV", {2020, 1, 2, 3, 4, 6});
        crt::SetOpenFailureForTests([this](std::string_view path) {
            opened.emplace_back(path);
            return false;
        });
    }
    ~FollowTest() override { crt::SetOpenFailureForTests({}); }

    std::string Caption() const { return Frame().GetCaption(); }
    bool Shows(const char* saveName) const {
        return Caption().find(std::string(": ") + saveName + " ") != std::string::npos;
    }
    std::string DirectoryText() const { return StatusBar().GetMessageGadget().GetText(); }
    int Opened(const std::string& name) const {
        return static_cast<int>(std::count(opened.begin(), opened.end(), ".\\SAVES\\" + name));
    }

    // The bytes of the save game, written in three pieces with pauses between.
    void WriteInPieces(const std::string& name, const gamewriter::SaveGame& save) {
        const std::vector<std::uint8_t> bytes = gamewriter::SaveGameBytes(save);
        const std::size_t third = bytes.size() / 3;
        for (std::size_t start = 0; start < bytes.size(); start += third) {
            std::ofstream(game.Saves() / name, std::ios::binary | std::ios::app)
                .write(reinterpret_cast<const char*>(bytes.data() + start),
                       static_cast<std::streamsize>(std::min(third, bytes.size() - start)));
            RunMessagesFor(300);
        }
    }

    // Dated after DKSAVE3.SAV but in the past, so that a save written next is the newer one
    // even within the same second, where a system keeps whole seconds.
    void WriteEarlier(const std::string& name, const gamewriter::SaveGame& save) {
        game.WriteSave(name, save);
        gamewriter::SetLastWriteTime(game.Saves() / name, {2020, 1, 2, 3, 4, 8});
    }

    std::vector<std::string> opened;
};

TEST_F(FollowTest, ASaveWrittenInPiecesIsShownOnceWhenCompleteWithoutABox) {
    StartProgram();
    ASSERT_TRUE(Shows("Anna"));
    EXPECT_TRUE(View().IsFollowing());
    EXPECT_NE(DirectoryText().find("Game directory: "), std::string::npos);
    WriteInPieces("DKSAVE4.SAV", NamedSave("Bertha"));
    EXPECT_TRUE(RunMessagesUntil([this] { return Shows("Bertha"); }, kPatience));
    RunMessagesFor(1500);
    EXPECT_EQ(Opened("DKSAVE4.SAV"), 1);
    EXPECT_EQ(View().GetDocument().GetLines(), [] {
        QuestList lines = gamewriter::AnnaQuestList();
        lines[0] = "Quests for DKSAVE4.SAV: Bertha" + lines[0].substr(lines[0].find(" Ulm"));
        return lines;
    }());
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(FollowTest, APickedSaveGameStaysUntilReload) {
    WriteEarlier("DKSAVE4.SAV", NamedSave("Bertha"));
    StartProgram();
    ASSERT_TRUE(Shows("Bertha"));
    {
        DialogResponder responder([](TDialog& d) {
            const std::vector<std::string> lines = ListLines(d, kListId);
            for (std::size_t i = 0; i < lines.size(); ++i) {
                if (lines[i].find("DKSAVE3.SAV") != std::string::npos)
                    ClickListLine(d, kListId, static_cast<int>(i));
            }
            ClickButton(d, owl::IdOk);
        });
        View().SendMessage(owl::WmCommand, CM_OPEN);
    }
    ASSERT_TRUE(Shows("Anna"));
    EXPECT_FALSE(View().IsFollowing());
    game.WriteSave("DKSAVE5.SAV", NamedSave("Conrad"));
    RunMessagesFor(2500);
    EXPECT_TRUE(Shows("Anna"));
    EXPECT_EQ(Opened("DKSAVE5.SAV"), 0);

    View().SendMessage(owl::WmCommand, CM_RELOAD);
    EXPECT_TRUE(Shows("Conrad"));
    EXPECT_TRUE(View().IsFollowing());
    WriteInPieces("DKSAVE6.SAV", NamedSave("Dora"));
    EXPECT_TRUE(RunMessagesUntil([this] { return Shows("Dora"); }, kPatience));
}

TEST_F(FollowTest, ADeletedNewestSaveGivesWayToTheNextNewest) {
    game.WriteSave("DKSAVE4.SAV", NamedSave("Bertha"));
    StartProgram();
    ASSERT_TRUE(Shows("Bertha"));
    fs::remove(game.Saves() / "DKSAVE4.SAV");
    EXPECT_TRUE(RunMessagesUntil([this] { return Shows("Anna"); }, kPatience));
    EXPECT_TRUE(boxes.Boxes().empty());
}

// The game stopped halfway through a save (or the disk filled): its first part is not shown
// as a save game of its own, and the rest when it comes shows the whole one.
TEST_F(FollowTest, ASaveCaughtHalfWrittenIsNotShownAndTheStatusBarSaysSo) {
    StartProgram();
    const QuestList shown = View().GetDocument().GetLines();
    const std::vector<std::uint8_t> bytes = gamewriter::SaveGameBytes(NamedSave("Bertha"));
    const std::size_t half = bytes.size() / 2;
    game.WriteSaveBytes("DKSAVE4.SAV", std::span(bytes).first(half));
    EXPECT_TRUE(RunMessagesUntil(
        [this] {
            return DirectoryText().rfind(
                       "Could not reload: The savegame \".\\SAVES\\DKSAVE4.SAV\" ends early", 0) ==
                   0;
        },
        kPatience))
        << DirectoryText();
    EXPECT_TRUE(Shows("Anna"));
    EXPECT_EQ(View().GetDocument().GetLines(), shown);
    EXPECT_TRUE(boxes.Boxes().empty());

    std::ofstream(game.Saves() / "DKSAVE4.SAV", std::ios::binary | std::ios::app)
        .write(reinterpret_cast<const char*>(bytes.data() + half),
               static_cast<std::streamsize>(bytes.size() - half));
    EXPECT_TRUE(RunMessagesUntil([this] { return Shows("Bertha"); }, kPatience));
    EXPECT_EQ(DirectoryText().rfind("Game directory: ", 0), 0u);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(FollowTest, AFailedReloadKeepsTheListSaysSoAndTheNextChangeTriesAgain) {
    StartProgram();
    const QuestList shown = View().GetDocument().GetLines();
    fs::rename(game.Root() / "darkland.lst", game.Root() / "darkland.old");
    WriteEarlier("DKSAVE4.SAV", NamedSave("Bertha"));
    EXPECT_TRUE(RunMessagesUntil(
        [this] { return DirectoryText().rfind("Could not reload: ", 0) == 0; }, kPatience));
    EXPECT_TRUE(Shows("Anna"));
    EXPECT_EQ(View().GetDocument().GetLines(), shown);
    EXPECT_TRUE(boxes.Boxes().empty());

    fs::rename(game.Root() / "darkland.old", game.Root() / "darkland.lst");
    game.WriteSave("DKSAVE5.SAV", NamedSave("Conrad"));
    EXPECT_TRUE(RunMessagesUntil([this] { return Shows("Conrad"); }, kPatience));
    EXPECT_EQ(DirectoryText().rfind("Game directory: ", 0), 0u);
}

}  // namespace
