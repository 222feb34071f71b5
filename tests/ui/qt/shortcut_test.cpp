// Shortcut keys: each reaches its command from the quest view, and the menus show them.
#include "tests/ui/program_fixture.h"
#include "tests/ui/qt/frame_widget.h"

#include "platform/owl/clipboard.h"
#include "platform/owl/testing/clipboard_text.h"
#include "platform/owl/testing/dialog_responder.h"
#include "platform/owl/testing/input.h"
#include "platform/owl/testing/save_dialog_responder.h"

#include <filesystem>

namespace {

// Sends key strokes to the quest view and checks the effect of the command they reach: a message
// box, a dialog, the clipboard, the zoom or the closed frame. The recorders and responders must
// exist before the keys are typed, and RunUntilIdle lets each command finish before its result is
// read.
TEST_F(ProgramTest, ReloadOpenSaveAsAndCopyHaveTheirKeys) {
    StartProgram();
    DialogResponder chooser;
    SaveDialogResponder saveAs;

    std::filesystem::remove(game.Saves() / "DKSAVE3.SAV");
    TypeKeys(View(), "F5");
    app.RunUntilIdle();
    ASSERT_EQ(boxes.Boxes().size(), 1u) << "Reload finds no save game";
    EXPECT_EQ(boxes.Boxes()[0].Caption, "File Error");

    TypeKeys(View(), "Ctrl+O");
    app.RunUntilIdle();
    ASSERT_EQ(chooser.Dialogs().size(), 1u);
    EXPECT_EQ(chooser.Dialogs()[0].Caption, "Open save game");

    TypeKeys(View(), "Ctrl+S");
    app.RunUntilIdle();
    EXPECT_EQ(saveAs.Dialogs().size(), 1u);

    TClipboard clipboard(View());
    clipboard.SetText("before");
    TypeKeys(View(), "Ctrl+C");
    app.RunUntilIdle();
    // True only if the text starts with this title. The failed reload has left the earlier list in
    // place.
    EXPECT_EQ(ClipboardText().rfind("Quests for DKSAVE3.SAV", 0), 0u);
}

// Ctrl+= is Ctrl++ without the Shift that the plus needs on many keyboards.
TEST_F(ProgramTest, ZoomKeysStepAndReset) {
    StartProgram();
    const struct {
        const char* keys;
        int zoom;
    } steps[] = {{"Ctrl++", 110}, {"Ctrl+=", 125}, {"Ctrl+0", 100}, {"Ctrl+-", 90}};
    // Each step starts from the zoom the one before left: 100, 110, 125, back to 100, then 90.
    for (const auto& step : steps) {
        TypeKeys(View(), step.keys);
        app.RunUntilIdle();
        EXPECT_EQ(View().GetZoom(), step.zoom) << step.keys;
    }
}

TEST_F(ProgramTest, CtrlQExits) {
    StartProgram();
    TypeKeys(View(), "Ctrl+Q");
    app.RunUntilIdle();
    EXPECT_FALSE(FrameWidget(Frame()).isVisible());
}

}  // namespace
