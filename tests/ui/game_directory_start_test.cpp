// Entering the game directory at start: a named one, the one the finder finds, and none at
// all, where the window says how to go on instead of a box.
#include "game_directory_start_fixture.h"
#include "platform/crt/settings.h"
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
    EXPECT_EQ(fs::path(View().GetStartDirectory()), fs::canonical(game.Root()));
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
    app->GetMainWindow()->GetClientWindow()->PostMessage(WM_COMMAND, CM_RELOAD, 0);
    app->RunUntilIdle();
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(Painted(), painted);
}

}  // namespace
