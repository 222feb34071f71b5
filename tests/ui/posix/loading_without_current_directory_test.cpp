// Loading where the current directory has gone under the program, which only a POSIX system
// allows: Windows keeps a current directory from being removed.
#include "tests/ui/quest_view_fixture.h"

#include <filesystem>

namespace {

// The view still comes up when the current directory has gone; it keeps no start directory.
TEST_F(QuestViewTest, UnreadableCurrentDirectoryLeavesTheStartDirectoryEmpty) {
    const std::filesystem::path gone = game.Root() / "gone";
    std::filesystem::create_directory(gone);
    std::filesystem::current_path(gone);
    std::filesystem::remove(gone);
    Start();
    EXPECT_EQ(view->GetDocument().GetGameDirectory(), "");
    EXPECT_EQ(boxes.Boxes().size(), 1u);  // no save game here, reported as usual
    std::filesystem::current_path(game.Root());
    WriteSave("3", gamewriter::AnnaSave());
    view->CmReload();
    EXPECT_EQ(status.GetText(), "Total: 3 Quests");
}

}  // namespace
