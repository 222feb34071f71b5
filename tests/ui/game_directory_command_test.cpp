// Game Directory...: the folder chooser, a chosen game directory entered, shown and
// remembered, and a folder that is none refused without a change.
#include "platform/crt/settings.h"
#include "platform/owl/testing/folder_dialog_recorder.h"
#include "program_fixture.h"
#include "res/resource_ids.h"
#include "tests/support/temporary_home.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

class GameDirectoryCommandTest : public ProgramTest {
protected:
    GameDirectoryCommandTest() {
        other.WriteItemList(gamewriter::ExampleItems());
        gamewriter::SaveGame save = gamewriter::AnnaSave();
        save.saveName = "Bertha";
        other.WriteSave("DKSAVE0.SAV", save);
    }

    // Game Directory..., answered with the folder, or cancelled without one.
    std::vector<FolderDialogRecord> Choose(std::optional<std::string> folder) {
        FolderDialogRecorder chooser([&](const FolderDialogRecord&) { return folder; });
        View().SendMessage(WM_COMMAND, CM_GAMEDIR);
        return chooser.Dialogs();
    }

    TemporaryHome home;
    gamewriter::GameDirectory other;
};

TEST_F(GameDirectoryCommandTest, AChosenGameDirectoryIsEnteredShownAndRemembered) {
    StartProgram();
    const std::vector<FolderDialogRecord> dialogs = Choose(other.Root().string());
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].Parent, &View());
    EXPECT_EQ(dialogs[0].Title, "Game Directory");
    EXPECT_EQ(fs::path(dialogs[0].StartFolder), fs::canonical(game.Root()));

    const std::string entered = fs::canonical(other.Root()).string();
    EXPECT_NE(Frame().GetCaption().find("Bertha"), std::string::npos);
    EXPECT_EQ(fs::current_path(), entered);
    EXPECT_EQ(View().GetStartDirectory(), entered);
    EXPECT_EQ(StatusBar().GetMessageGadget().GetText(), "Game directory: " + entered);
    EXPECT_EQ(crt::ReadSetting("game-directory"), entered);
    EXPECT_TRUE(View().IsFollowing());
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(GameDirectoryCommandTest, AFolderThatIsNoGameDirectoryIsRefusedAndChangesNothing) {
    StartProgram();
    const std::string caption = Frame().GetCaption();
    const fs::path before = fs::current_path();
    fs::remove(other.Root() / "darkland.lst");
    Choose(other.Root().string());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Text, "\"" + other.Root().string() +
                                         "\" is not a Darklands game directory: it holds no "
                                         "darkland.lst.");
    EXPECT_EQ(boxes.Boxes()[0].Caption, "Game Directory");
    EXPECT_EQ(boxes.Boxes()[0].Type, MB_OK | MB_ICONWARNING);
    EXPECT_EQ(boxes.Boxes()[0].Owner, &View());
    EXPECT_EQ(Frame().GetCaption(), caption);
    EXPECT_EQ(fs::current_path(), before);
    EXPECT_FALSE(crt::ReadSetting("game-directory"));
}

TEST_F(GameDirectoryCommandTest, CancellingChangesNothing) {
    StartProgram();
    const std::string caption = Frame().GetCaption();
    EXPECT_EQ(Choose(std::nullopt).size(), 1u);
    EXPECT_EQ(Frame().GetCaption(), caption);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_FALSE(crt::ReadSetting("game-directory"));
}

}  // namespace
