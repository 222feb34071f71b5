// Game Directory...: the folder chooser, a chosen game directory entered, shown and
// remembered, and a folder that is none refused without a change.
#include "platform/crt/settings.h"
#include "platform/owl/testing/folder_dialog_recorder.h"
#include "program_fixture.h"
#include "res/resource_ids.h"
#include "tests/support/temporary_home.h"
#include "tests/support/utf8_path.h"

#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// Runs the whole program on the base fixture's `game`, sends its view the Game Directory command
// with the folder chooser answered in code, and checks what changed. `other` is a second complete
// game directory whose one save is named Bertha, so the caption tells which of the two is shown. A
// test starts the program before it calls Choose, because the command goes to the program's view.
// The outcome is then read from the document, caption, status bar, current directory, message
// boxes and the "game-directory" setting.
class GameDirectoryCommandTest : public ProgramTest {
protected:
    GameDirectoryCommandTest() {
        other.WriteItemList(gamewriter::ExampleItems());
        gamewriter::SaveGame save = gamewriter::AnnaSave();
        save.saveName = "Bertha";
        other.WriteSave("DKSAVE0.SAV", save);
    }

    // The program's windows, which watch the folder chosen, and the current directory leave
    // `other` before it goes: Windows removes no folder that is open.
    ~GameDirectoryCommandTest() override {
        // `app` belongs to a base class and outlives `other`, so its windows must be dropped by
        // hand here, while this class's members still exist.
        app.SetMainWindow(nullptr);
        std::error_code ignored;
        // The overload with an error code does not throw; an exception leaving a destructor would
        // end the whole test run.
        fs::current_path(game.Root(), ignored);
    }

    // Game Directory..., answered with the folder, or cancelled without one.
    std::vector<FolderDialogRecord> Choose(std::optional<std::string> folder) {
        // The lambda holds `folder` by reference, which works because the command is sent and the
        // records are read before Choose returns.
        FolderDialogRecorder chooser([&](const FolderDialogRecord&) { return folder; });
        View().SendMessage(owl::WmCommand, CM_GAMEDIR);
        return chooser.Dialogs();
    }

    // Keeps the settings in a place of the test's own, so a "game-directory" kept by an earlier
    // run cannot satisfy or spoil the checks on it.
    TemporaryHome home;
    gamewriter::GameDirectory other;
};

TEST_F(GameDirectoryCommandTest, AChosenGameDirectoryIsEnteredShownAndRemembered) {
    StartProgram();
    const std::vector<FolderDialogRecord> dialogs = Choose(other.Root().string());
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].Parent, &View());
    EXPECT_EQ(dialogs[0].Title, "Game Directory");
    // Compared in canonical form, since the temporary directory may be reached through a link that
    // the current directory shows resolved.
    EXPECT_EQ(fs::path(dialogs[0].StartFolder), fs::canonical(game.Root()));

    const std::string entered = fs::canonical(other.Root()).string();
    EXPECT_NE(Frame().GetCaption().find("Bertha"), std::string::npos);
    EXPECT_EQ(fs::current_path(), entered);
    EXPECT_EQ(View().GetDocument().GetGameDirectory(), entered);
    EXPECT_EQ(StatusBar().GetMessageGadget().GetText(), "Game directory: " + entered);
    EXPECT_EQ(crt::ReadSetting("game-directory"), entered);
    EXPECT_TRUE(View().IsFollowing());
    EXPECT_TRUE(boxes.Boxes().empty());
}

// Nothing of the game left behind stays: not its lines, its caption, nor its counts.
TEST_F(GameDirectoryCommandTest, AGameDirectoryWithoutSaveGamesShowsNoneOfTheOneLeft) {
    StartProgram();
    // Only the save goes; darkland.lst and the SAVES folder remain, so the directory is still
    // accepted and entered.
    fs::remove(other.Root() / "SAVES" / "DKSAVE0.SAV");
    // Guards the check for an empty text below, which would prove nothing if no count had been
    // shown before.
    ASSERT_FALSE(StatusText().GetText().empty());
    Choose(other.Root().string());
    ASSERT_EQ(boxes.Boxes().size(), 1u) << "no save game to show";
    EXPECT_EQ(View().GetDocument().GetSaveGame(), nullptr);
    EXPECT_TRUE(View().GetDocument().GetLines().empty());
    EXPECT_EQ(Frame().GetCaption(), "Zarvik");
    EXPECT_EQ(StatusText().GetText(), "");
    EXPECT_EQ(dynamic_cast<TTextGadget*>(StatusBar().Gadgets().at(2))->GetText(), "");
}

TEST_F(GameDirectoryCommandTest, AFolderThatIsNoGameDirectoryIsRefusedAndChangesNothing) {
    StartProgram();
    const std::string caption = Frame().GetCaption();
    const fs::path before = fs::current_path();
    // SAVES stays, so the refusal names darkland.lst alone; a folder lacking both gets the
    // "neither" wording tested further down.
    fs::remove(other.Root() / "darkland.lst");
    Choose(other.Root().string());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Text, "\"" + other.Root().string() +
                                         "\" is not a Darklands game directory: it holds no "
                                         "darkland.lst.");
    EXPECT_EQ(boxes.Boxes()[0].Caption, "Game Directory");
    EXPECT_EQ(boxes.Boxes()[0].Type, owl::MbOk | owl::MbIconWarning);
    EXPECT_EQ(boxes.Boxes()[0].Owner, &View());
    EXPECT_EQ(Frame().GetCaption(), caption);
    EXPECT_EQ(fs::current_path(), before);
    EXPECT_FALSE(crt::ReadSetting("game-directory"));
}

// Letters that cp1252 holds and letters that it lacks, in the box and the status bar alike.
TEST_F(GameDirectoryCommandTest, PathsShowAsTheFileSystemSpellsThem) {
    StartProgram();
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // the "be" of "ber" would join \x9C, and the "d" would join \xB3.
    const fs::path empty = other.Root() / PathOf("\xC3\x9C"
                                                 "ber \xC5\x81\xC3\xB3"
                                                 "d\xC5\xBA");
    // Lies inside a valid game directory and is still refused: the folder itself is checked, not
    // its parent.
    fs::create_directory(empty);
    Choose(Utf8Of(empty));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Text, "\"" + Utf8Of(empty) +
                                         "\" is not a Darklands game directory: it "
                                         "holds neither darkland.lst nor a SAVES folder.");

    const fs::path copy = other.Root() / PathOf("Spiel \xC3\x9C \xD0\x98\xD0\xB3\xD1\x80\xD1\x8B");
    fs::create_directory(copy);
    // Without options, copying a folder creates the target and copies the files directly in it,
    // which is enough for SAVES.
    fs::copy(other.Root() / "SAVES", copy / "SAVES");
    fs::copy(other.Root() / "darkland.lst", copy / "darkland.lst");
    Choose(Utf8Of(copy));
    EXPECT_EQ(StatusBar().GetMessageGadget().GetText(),
              "Game directory: " + Utf8Of(fs::canonical(copy)));
}

TEST_F(GameDirectoryCommandTest, CancellingChangesNothing) {
    StartProgram();
    const std::string caption = Frame().GetCaption();
    // One record proves the chooser was really shown; without it, the checks for no change would
    // also pass if the command did nothing.
    EXPECT_EQ(Choose(std::nullopt).size(), 1u);
    EXPECT_EQ(Frame().GetCaption(), caption);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_FALSE(crt::ReadSetting("game-directory"));
}

}  // namespace
