// Sort: the confirmation first; cancelled, nothing else happens; then one box with the
// outcome, owned by the view. The shown quest list never changes.
#include "program_fixture.h"

#include "core/last_error.h"
#include "platform/owl/message_box_types.h"
#include "platform/owl/messages.h"
#include "res/resource_ids.h"
#include "tests/support/folder_image.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using namespace core;

namespace {

// Sends the sort command to the running program and checks the message boxes, the directory
// entries and the view. The answer member decides the reply to a box, and the recorder lists the
// boxes in order, so the question is entry 0 and the outcome entry 1. StartShowingTheExample must
// come first in a test: it remembers the list and caption that ExpectTheViewUnchanged compares
// afterwards.
constexpr const char* kQuestion =
    "Sorting save games now?\n\n(The game should not be saving while the files are rewritten:\n"
    " close it, or stay out of its save screen.)";

class SortCommandTest : public ProgramTest {
protected:
    // The program showing DKSAVE3.SAV; a newer DKSAVE5.SAV comes after, so any reload would
    // show that one instead.
    void StartShowingTheExample() {
        // The example gets an old write time so that DKSAVE5.SAV, written below with the current
        // time, is the newer of the two.
        gamewriter::SetLastWriteTime(game.Saves() / "DKSAVE3.SAV", {1999, 1, 1, 12, 0, 0});
        StartProgram();
        shownList = View().GetDocument().GetLines();
        shownCaption = Frame().GetCaption();
        ASSERT_EQ(StatusText().GetText(), "Total: 3 Quests");
        gamewriter::SaveGame newer = gamewriter::SaveWithHeader("Berta", "Wien", 1402, 1, 1, 8);
        game.WriteSave("DKSAVE5.SAV", newer);
        // The tests index the boxes from 0, so a box from the start would shift them.
        ASSERT_TRUE(boxes.Boxes().empty()) << "the start made none";
    }

    // SendMessage returns once the command is handled; RunUntilIdle then lets queued work finish,
    // so that a late reload would show before the checks.
    void Sort() {
        View().SendMessage(owl::WmCommand, CM_SORT, 0);
        app.RunUntilIdle();
    }

    void ExpectTheViewUnchanged() {
        EXPECT_EQ(View().GetDocument().GetLines(), shownList);
        EXPECT_EQ(Frame().GetCaption(), shownCaption);
        EXPECT_EQ(StatusText().GetText(), "Total: 3 Quests");
    }

    QuestList shownList;
    std::string shownCaption;
};

TEST_F(SortCommandTest, AsksFirstWithItsQuestion) {
    StartShowingTheExample();
    answer = [](const MessageBoxRecord&) { return owl::IdCancel; };
    Sort();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    const MessageBoxRecord& box = boxes.Boxes()[0];
    EXPECT_EQ(box.Owner, &View());
    EXPECT_EQ(box.Text, kQuestion);
    EXPECT_EQ(box.Caption, "Sort save games");
    EXPECT_EQ(box.Type, owl::MbOkCancel | owl::MbIconQuestion);
}

// Cancel, Escape and the close box all give IDCANCEL; no other answer than OK sorts.
TEST_F(SortCommandTest, AnythingButOkLeavesTheSaveGamesAndShowsNoFurtherBox) {
    StartShowingTheExample();
    const auto before = EntriesOf(game.Saves());
    const auto rootBefore = EntriesOf(game.Root());
    // The box offers just OK and Cancel; IdNo and IdAbort show that the program tests for OK
    // rather than for Cancel.
    for (const int refusal : {owl::IdCancel, owl::IdNo, owl::IdAbort}) {
        answer = [refusal](const MessageBoxRecord&) { return refusal; };
        // The recorder keeps the boxes of earlier rounds, so the count goes from 0 to 1, then to 2
        // and 3.
        const std::size_t shown = boxes.Boxes().size();
        Sort();
        EXPECT_EQ(boxes.Boxes().size(), shown + 1) << refusal;
        EXPECT_EQ(EntriesOf(game.Saves()), before);
        EXPECT_EQ(EntriesOf(game.Root()), rootBefore);
    }
    ExpectTheViewUnchanged();
}

TEST_F(SortCommandTest, FailureShowsOneFileErrorBoxWithTheUnchangedLastError) {
    StartShowingTheExample();
    // A copy left in the game directory makes the sorter refuse.
    game.WriteSave("../DKSAVE7.SAV", gamewriter::AnnaSave());
    Sort();
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    const MessageBoxRecord& box = boxes.Boxes()[1];
    EXPECT_EQ(box.Owner, &View());
    EXPECT_EQ(box.Caption, "File Error");
    EXPECT_EQ(box.Type, owl::MbOk | owl::MbIconWarning);
    // The box must show the sorter's message word for word, and LastError must still hold it after
    // the box has closed.
    EXPECT_EQ(box.Text, LastError());
    EXPECT_EQ(box.Text,
              "Can't sort: the game directory already holds save files (.\\DKSAVE*.??V).\n"
              "These may be your only copies of those save games: copy any that are missing "
              "back into .\\SAVES\\ first, then move them away and sort again.");
    ExpectTheViewUnchanged();
}

TEST_F(SortCommandTest, SuccessShowsOneSuccessBoxAndReloadsNothing) {
    StartShowingTheExample();
    const auto before = EntriesOf(game.Saves());
    Sort();
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    const MessageBoxRecord& box = boxes.Boxes()[1];
    EXPECT_EQ(box.Owner, &View());
    EXPECT_EQ(box.Text, "Save games sorted.");
    EXPECT_EQ(box.Caption, "Success!");
    EXPECT_EQ(box.Type, owl::MbOk | owl::MbIconInformation);
    EXPECT_EQ(EntriesOf(game.Saves()), before) << "every save game is still there";
    // The root must hold just the save directory and the item list; a copy left by the sort would
    // be a third entry.
    EXPECT_EQ(EntriesOf(game.Root()), (std::set<std::string>{"SAVES", "darkland.lst"}))
        << "no copy left behind";
    ExpectTheViewUnchanged();
}

}  // namespace
