// Entering the game directory at start: a named one, the one the finder finds, and none at
// all, where the window says how to go on instead of a box.
#include "game_directory_start_fixture.h"
#include "platform/crt/settings.h"
#include "platform/owl/button_gadget.h"
#include "platform/owl/clipboard.h"
#include "platform/owl/control_bar.h"
#include "platform/owl/decorated_frame.h"
#include "platform/owl/testing/clipboard_text.h"
#include "platform/owl/testing/dialog_responder.h"
#include "platform/owl/testing/folder_dialog_recorder.h"
#include "platform/owl/testing/frame_actions.h"
#include "platform/owl/testing/input.h"
#include "platform/owl/testing/save_dialog_actions.h"
#include "platform/owl/testing/save_dialog_responder.h"
#include "quest_view_fixture.h"
#include "res/resource_ids.h"
#include "tests/support/temporary_home.h"
#include "ui/game_directory_start.h"
#include "ui/zarvikapp.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST_F(GameDirectoryStartTest, NamedGameDirectoryIsEnteredAndRemembered) {
    const GameDirectoryStart start = EnterGameDirectory(game.Root().string());
    EXPECT_TRUE(start.found);
    EXPECT_EQ(start.problem, "");
    EXPECT_EQ(Current(), fs::canonical(game.Root()));
    EXPECT_EQ(crt::ReadSetting("game-directory"), fs::canonical(game.Root()).string());
}

TEST_F(GameDirectoryStartTest, NothingFoundLeavesTheCurrentDirectory) {
    const GameDirectoryStart start = EnterGameDirectory(std::nullopt);
    EXPECT_FALSE(start.found);
    EXPECT_EQ(start.problem, "");
    EXPECT_EQ(Current(), elsewhere);
    EXPECT_FALSE(crt::ReadSetting("game-directory"));
}

// The whole program after the start: its view works in the entered directory.
class StartedWindowTest : public GameDirectoryStartTest {
protected:
    void Run(bool found) {
        app = std::make_unique<ZarvikApp>(nullptr, &ProgramModule(), found);
        ASSERT_TRUE(app->Start());
        app->RunUntilIdle();
    }
    DrawWindow& View() const {
        return *dynamic_cast<DrawWindow*>(app->GetMainWindow()->GetClientWindow());
    }
    std::vector<std::string> Painted() const {
        RecordingDC dc;
        TRect everything = View().GetClientRect();
        View().Paint(dc, true, everything);
        std::vector<std::string> texts;
        for (const DrawnText& drawn : dc.Drawn)
            texts.push_back(drawn.text);
        return texts;
    }

    MessageBoxRecorder boxes;
    std::unique_ptr<ZarvikApp> app;
};

TEST_F(StartedWindowTest, ViewStartsInTheEnteredGameDirectory) {
    Run(EnterGameDirectory(game.Root().string()).found);
    EXPECT_EQ(fs::path(View().GetDocument().GetGameDirectory()), fs::canonical(game.Root()));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(Painted().front(), gamewriter::AnnaQuestList().front());
}

TEST_F(StartedWindowTest, WithoutAGameDirectoryTheViewSaysHowToChooseOne) {
    Run(EnterGameDirectory(std::nullopt).found);
    EXPECT_TRUE(boxes.Boxes().empty());
    const std::vector<std::string> painted = Painted();
    ASSERT_FALSE(painted.empty());
    EXPECT_EQ(painted.front(), "No Darklands game directory was found.");
    // Reload asks again, and still without a box.
    app->GetMainWindow()->GetClientWindow()->PostMessage(owl::WmCommand, CM_RELOAD, 0);
    app->RunUntilIdle();
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(Painted(), painted);
}

// A player without a game directory meets no path error, empty chooser or empty export: the
// commands that need one are disabled, on the tool bar, in the menus and by their keys, until
// one is chosen.
TEST_F(StartedWindowTest, WithoutAGameDirectoryItsCommandsAreDisabledUntilOneIsChosen) {
    Run(EnterGameDirectory(std::nullopt).found);
    auto& frame = dynamic_cast<TDecoratedFrame&>(*app->GetMainWindow());
    auto& tools = dynamic_cast<TControlBar&>(*frame.GetDecorations().at(1).first);
    const auto enabledButtons = [&] {
        std::vector<int> enabled;
        for (const TGadget* gadget : tools.Gadgets()) {
            if (dynamic_cast<const TButtonGadget*>(gadget) && gadget->GetEnabled())
                enabled.push_back(gadget->GetId());
        }
        return enabled;
    };
    // The menu's items as their popups would enable them (the framework's own tests open them).
    const auto enabledItems = [&] {
        std::vector<unsigned> enabled;
        for (int popup = 0; popup < 4; ++popup) {
            for (const MenuItemShown& item : PopupItems(frame, popup)) {
                if (item.Id != 0 && frame.IsCommandEnabled(item.Id))
                    enabled.push_back(item.Id);
            }
        }
        return enabled;
    };
    TClipboard(View()).SetText("before");
    {
        SaveDialogResponder saveAs;
        DialogResponder chooser;
        for (const char* keys : {"F5", "Ctrl+O", "Ctrl+S", "Ctrl+C"}) {
            TypeKeys(View(), keys);
            app->RunUntilIdle();
        }
        EXPECT_TRUE(saveAs.Dialogs().empty());
        EXPECT_TRUE(chooser.Dialogs().empty());
        EXPECT_TRUE(boxes.Boxes().empty());
        EXPECT_EQ(ClipboardText(), "before");
    }

    EXPECT_EQ(enabledButtons(), std::vector<int>{CM_ABOUT});
    // The map shows the schematic without a save game; an order is chosen for the next one,
    // but nearest first needs a party's position.
    EXPECT_EQ(enabledItems(),
              (std::vector<unsigned>{CM_GAMEDIR, CM_EXIT, CM_ZOOMIN, CM_ZOOMOUT, CM_ZOOMRESET,
                                     CM_ORDERGAME, CM_ORDERDUE, CM_MAP, CM_ABOUT}));
    FolderDialogRecorder folder(
        [&](const FolderDialogRecord&) { return std::optional(game.Root().string()); });
    View().SendMessage(owl::WmCommand, CM_GAMEDIR);
    app->RunUntilIdle();
    EXPECT_EQ(enabledButtons(),
              (std::vector<int>{CM_RELOAD, CM_OPEN, CM_SAVEAS, CM_SORT, CM_ABOUT}));
    SaveDialogResponder saveAs([](TFileSaveDialog& d) { PressCancel(d); });
    TypeKeys(View(), "Ctrl+S");
    app->RunUntilIdle();
    EXPECT_EQ(saveAs.Dialogs().size(), 1u);
    EXPECT_EQ(enabledItems().size(), 16u);
}

}  // namespace
