// The whole program as its entry starts it, in a game directory with the example save game
// DKSAVE3.SAV, every message box recorded and answered by the test.
#pragma once

#include "platform/owl/button_gadget.h"
#include "platform/owl/control_bar.h"
#include "platform/owl/decorated_frame.h"
#include "platform/owl/separator_gadget.h"
#include "platform/owl/status_bar.h"
#include "platform/owl/testing/input.h"
#include "platform/owl/testing/message_box_recorder.h"
#include "platform/owl/text_gadget.h"
#include "tests/support/example_game.h"
#include "tests/support/game_directory.h"
#include "tests/support/temporary_home.h"
#include "ui/draw_window.h"
#include "ui/zarvikapp.h"

#include <gtest/gtest.h>

class ProgramTest : public testing::Test {
protected:
    ProgramTest() {
        game.Enter();
        game.WriteItemList(gamewriter::ExampleItems());
        game.WriteSave("DKSAVE3.SAV", gamewriter::AnnaSave());
    }

    // Built and shown, without a message handled yet.
    void Create() {
        ASSERT_TRUE(app.Start());
        ActivateWindow(Frame());
    }
    // Built, shown, and the first Reload done.
    void StartProgram() {
        Create();
        app.RunUntilIdle();
    }

    TDecoratedFrame& Frame() const { return *dynamic_cast<TDecoratedFrame*>(app.GetMainWindow()); }
    DrawWindow& View() const { return *dynamic_cast<DrawWindow*>(Frame().GetClientWindow()); }
    TStatusBar& StatusBar() const {
        return *dynamic_cast<TStatusBar*>(Frame().GetDecorations().at(0).first);
    }
    TControlBar& ToolBar() const {
        return *dynamic_cast<TControlBar*>(Frame().GetDecorations().at(1).first);
    }
    TTextGadget& StatusText() const {
        return *dynamic_cast<TTextGadget*>(StatusBar().Gadgets().at(1));
    }
    TButtonGadget& Button(unsigned id) const {
        return *dynamic_cast<TButtonGadget*>(ToolBar().GadgetWithId(static_cast<int>(id)));
    }

    // Every box is answered with its first button unless a test says otherwise.
    int Answer(const MessageBoxRecord& box) {
        return answer ? answer(box) : FirstButtonOf(box.Type);
    }

    TemporaryHome home;  // the settings the program keeps stay the test's own
    gamewriter::GameDirectory game;
    MessageBoxRecorder::Answerer answer;
    MessageBoxRecorder boxes{[this](const MessageBoxRecord& box) { return Answer(box); }};
    ZarvikApp app;
};
