// Save As through the real dialog: the bytes of the file, the name it is written under, the
// question before replacing, the failures and their boxes, and the current directory after.
#include "export_fixture.h"
#include "platform/crt/current_dir.h"
#include "platform/crt/line_end.h"
#include "platform/owl/message_box_types.h"
#include "platform/owl/messages.h"
#include "platform/owl/testing/save_dialog_actions.h"
#include "platform/owl/testing/save_dialog_responder.h"
#include "res/resource_ids.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// Runs Save As on a started view and compares the bytes written, the boxes shown and the state
// left behind. A save game is written before Start, because Start makes the first load, and an
// export takes the lines the view then holds. SaveAs answers the dialog while it is open and
// returns once it has closed, so the file is read back after that. Failures land in the fixture's
// box recorder, while the replace question goes to a recorder made in the test. The later tests
// choose a file type and look at how that choice is remembered.
TEST_F(ExportTest, TitleEmptyLineThenTheOtherLinesEachEndedByCrLf) {
    WriteSave("3", SaveWithEvents({ReturnCup(), ReturnCup()}));
    Start();
    // The title and two lines for each quest: 1 + 2 * 2 = 5. The file has six, since an empty line
    // is put after the title.
    ASSERT_EQ(view->GetDocument().GetLines().size(), 5u);
    SaveAs(Typing((out / "two.txt").string()));
    // The second line of a quest is a single space, so it comes out as space, CR, LF and differs
    // from the truly empty line under the title. The space after the date belongs to the line too.
    EXPECT_EQ(Bytes(out / "two.txt"), "Quests for DKSAVE3.SAV: Anna Ulm 1401/4/2 hour 14\r\n"
                                      "\r\n"
                                      "  1: Return Silver Cup to Fugger at Ulm by 1402/03/15 \r\n"
                                      " \r\n"
                                      "  2: Return Silver Cup to Fugger at Ulm by 1402/03/15 \r\n"
                                      " \r\n");
    EXPECT_TRUE(boxes.Boxes().empty()) << "no message tells of success";
}

TEST_F(ExportTest, TheWorkedExampleWithContinuationLines) {
    WriteSave("3", gamewriter::AnnaSave());
    Start();
    std::string expected = gamewriter::AnnaQuestList()[0] + "\r\n\r\n";
    for (std::size_t i = 1; i < gamewriter::AnnaQuestList().size(); ++i)
        expected += gamewriter::AnnaQuestList()[i] + "\r\n";
    SaveAs(Typing((out / "anna.txt").string()));
    EXPECT_EQ(Bytes(out / "anna.txt"), expected);
}

TEST_F(ExportTest, ASaveGameWithoutQuestsGivesTheTitleAndTwoLineEnds) {
    WriteSave("3", SaveWithEvents({}));
    Start();
    SaveAs(Typing((out / "none.txt").string()));
    // One line end closes the title and the other is the empty line. With no quests nothing
    // follows.
    EXPECT_EQ(Bytes(out / "none.txt"), "Quests for DKSAVE3.SAV: Anna Ulm 1401/4/2 hour 14\r\n\r\n");
}

TEST_F(ExportTest, BeforeAnyLoadTheFileHoldsTwoLineEnds) {
    Start();  // no save game: the first Reload fails
    // This box is the failed load's. The same count after the export shows that saving an empty
    // view adds none.
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    SaveAs(Typing((out / "empty.txt").string()));
    EXPECT_EQ(Bytes(out / "empty.txt"), "\r\n\r\n");
    EXPECT_EQ(boxes.Boxes().size(), 1u);
}

TEST_F(ExportTest, GameLettersAreWrittenAsTheirBytes) {
    gamewriter::SaveGame save = SaveWithEvents({});
    // The game writes { for o umlaut and | for u umlaut. The file must hold F6 and FC, the
    // Windows-1252 bytes of those letters.
    save.saveName = "J{rg M|ller";
    WriteSave("3", save);
    Start();
    SaveAs(Typing((out / "letters.txt").string()));
    EXPECT_EQ(Bytes(out / "letters.txt"),
              "Quests for DKSAVE3.SAV: J\xF6rg M\xFCller Ulm 1401/4/2 hour 14\r\n\r\n");
}

TEST_F(ExportTest, ANameWithoutExtensionGetsTxtAndTheNextRunShowsNoName) {
    WriteSave("3", gamewriter::AnnaSave());
    Start();
    const SaveDialogRecord first = SaveAs(Typing((out / "quests").string()));
    EXPECT_EQ(first.Result, owl::IdOk);
    EXPECT_EQ(first.Title, "Save As");
    EXPECT_EQ(first.Parent, view);
    EXPECT_EQ(first.ShownName, "");
    EXPECT_TRUE(fs::exists(out / "quests.txt"));
    EXPECT_FALSE(fs::exists(out / "quests"));
    // The view keeps the completed name, with .txt added, yet the next dialog starts with an empty
    // name field.
    EXPECT_EQ(view->GetSaveDialogData().FileName, (out / "quests.txt").string());
    const SaveDialogRecord second = SaveAs([](TFileSaveDialog& d) { PressCancel(d); });
    EXPECT_EQ(second.ShownName, "") << "not the name chosen before";
}

TEST_F(ExportTest, ExportingTwiceToOneFileLeavesTheSecondContent) {
    WriteSave("3", gamewriter::AnnaSave());
    Start();
    // Made after Start, this recorder takes the boxes from here on and answers Yes, so the second
    // export can go through.
    MessageBoxRecorder questions([](const MessageBoxRecord&) { return owl::IdYes; });
    SaveAs(Typing((out / "twice.txt").string()));
    EXPECT_TRUE(questions.Boxes().empty()) << "a new file is taken unasked";
    // The new content is shorter than the old, so bytes left over from the first export would show
    // at the end of the file.
    WriteSave("3", SaveWithEvents({}));
    // Without the reload the view would still hold the earlier lines, and the second export would
    // write them again.
    view->CmReload();
    SaveAs(Typing((out / "twice.txt").string()));
    ASSERT_EQ(questions.Boxes().size(), 1u);
    EXPECT_EQ(questions.Boxes()[0].Text, "twice.txt already exists.\nDo you want to replace it?");
    EXPECT_EQ(questions.Boxes()[0].Type, owl::MbYesNo | owl::MbIconWarning);
    EXPECT_EQ(Bytes(out / "twice.txt"),
              "Quests for DKSAVE3.SAV: Anna Ulm 1401/4/2 hour 14\r\n\r\n");
}

TEST_F(ExportTest, RefusingToReplaceLeavesTheFile) {
    WriteSave("3", gamewriter::AnnaSave());
    Start();
    // The unnamed stream closes at the end of this statement, so the four bytes are on disk before
    // the dialog looks for the file.
    std::ofstream(out / "keep.txt", std::ios::binary) << "mine";
    MessageBoxRecorder questions([](const MessageBoxRecord&) { return owl::IdNo; });
    const SaveDialogRecord record = SaveAs([&](TFileSaveDialog& d) {
        TypeFileName(d, (out / "keep.txt").string());
        PressSave(d);
        // After No the dialog is still open, so it takes a Cancel to end it. That is why the
        // result is IdCancel.
        PressCancel(d);
    });
    EXPECT_EQ(record.Result, owl::IdCancel);
    EXPECT_EQ(questions.Boxes().size(), 1u);
    EXPECT_EQ(Bytes(out / "keep.txt"), "mine");
}

TEST_F(ExportTest, AFileThatCannotBeMadeIsReported) {
    WriteSave("3", gamewriter::AnnaSave());
    Start();
    SaveAs(Typing((out / "missing" / "x.txt").string()));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Text, "Unable to open file");
    EXPECT_EQ(boxes.Boxes()[0].Caption, "File Error");
    EXPECT_EQ(boxes.Boxes()[0].Type, owl::MbOk | owl::MbIconWarning);
    // The view owns the box, as the failure comes from writing the file and not from the dialog.
    EXPECT_EQ(boxes.Boxes()[0].Owner, view);
    EXPECT_FALSE(fs::exists(out / "missing"));
}

// Every path of the reader is relative to the start directory, whatever the dialog did (it
// leaves the current directory where the user was, as its own tests show).
TEST_F(ExportTest, TheCurrentDirectoryIsBackAtTheStartAfterEveryRun) {
    WriteSave("3", gamewriter::AnnaSave());
    Start();
    const std::string startDirectory = view->GetDocument().GetGameDirectory();
    // Makes sure the start directory is the game's root, so that comparing with it below means
    // something.
    ASSERT_EQ(fs::path(startDirectory), fs::canonical(game.Root()));
    const std::vector<std::pair<const char*, SaveDialogResponder::Answerer>> runs = {
        {"saved in another folder", Typing((out / "a.txt").string())},
        {"cancelled after browsing",
         [&](TFileSaveDialog& d) {
             GoToFolder(d, out.string());
             PressCancel(d);
         }},
        {"failed", Typing((out / "missing" / "b.txt").string())},
    };
    for (const auto& [how, answer] : runs) {
        SaveAs(answer);
        EXPECT_EQ(Current(), startDirectory) << how;
        // Reload finds its files from the current directory. Had a run moved it, the load would
        // fail and add a box to the count below.
        view->CmReload();
        // The boxes add up over the runs, giving 0, 0, 1, so the failing run has to stay last. The
        // label becomes a std::string to compare text and not pointers.
        EXPECT_EQ(boxes.Boxes().size(), how == std::string("failed") ? 1u : 0u) << how;
    }
}

}  // namespace

namespace {

// Adds the choice of file type to the export tests. What SaveAsType returns is the type remembered
// from before, not the one it is told to choose.
class ExportTypeTest : public ExportTest {
protected:
    // Save As into the file with the type chosen; the type the dialog showed first.
    std::string SaveAsType(const std::string& name, const char* type) {
        std::string shown;
        SaveAs([&](TFileSaveDialog& d) {
            // Read before the choice below, which would otherwise hide what the dialog started
            // with.
            shown = SelectedFilter(d);
            ChooseFileType(d, type);
            TypeFileName(d, (out / name).string());
            PressSave(d);
        });
        return shown;
    }

    // The type a dialog with these settings starts with.
    static std::string FilterOf(const TOpenSaveDialog::TData& data) {
        const std::string& filter = data.Filter;
        std::size_t start = 0;
        // The filter is a row of names and patterns parted by |, and FilterIndex counts the pairs
        // from 1, with 0 taken as 1. For "A|*.a|B|*.b" and index 2 one step skips the bars at 1
        // and 5, so start is 6 and the result is "B".
        for (int entry = 1; entry < std::max(data.FilterIndex, 1); ++entry)
            start = filter.find('|', filter.find('|', start) + 1) + 1;
        return filter.substr(start, filter.find('|', start) - start);
    }

    void StartWithUmlauts() {
        gamewriter::SaveGame save = SaveWithEvents({ReturnCup()});
        // Only the quest line gets the umlaut. The title keeps Ulm, because its place is a
        // separate text in the save game.
        save.locations[gamewriter::kUlm].name = "K\xF6ln";
        WriteSave("3", save);
        Start();
    }
};

TEST_F(ExportTypeTest, Utf8TypeWritesTheLinesInUtf8WithThisSystemsLineEnds) {
    StartWithUmlauts();
    SaveAsType("utf8.txt", kUtf8Type);
    // Taken from the runtime and not spelled out, since this type follows the system while the
    // Windows-1252 type has CR LF everywhere.
    const std::string end(crt::LineEnd());
    EXPECT_EQ(Bytes(out / "utf8.txt"), "Quests for DKSAVE3.SAV: Anna Ulm 1401/4/2 hour 14" + end +
                                           end +
                                           "  1: Return Silver Cup to Fugger at K\xC3\xB6ln by "
                                           "1402/03/15 " +
                                           end + " " + end);

    SaveAsType("cp1252.txt", kWindows1252Type);
    EXPECT_EQ(Bytes(out / "cp1252.txt"), "Quests for DKSAVE3.SAV: Anna Ulm 1401/4/2 hour 14\r\n"
                                         "\r\n"
                                         "  1: Return Silver Cup to Fugger at K\xF6ln by "
                                         "1402/03/15 \r\n"
                                         " \r\n");
}

TEST_F(ExportTypeTest, ChosenTypeIsOfferedFirstNextTimeAndInTheNextRun) {
    StartWithUmlauts();
    SaveAsType("a.txt", kUtf8Type);
    std::string shown;
    SaveAs([&](TFileSaveDialog& d) {
        shown = SelectedFilter(d);
        PressCancel(d);
    });
    EXPECT_EQ(shown, kUtf8Type);
    // A new window has no memory of the earlier one, so it can show this type only if the choice
    // was kept outside the view.
    EXPECT_EQ(FilterOf(DrawWindow(nullptr, nullptr).GetSaveDialogData()), kUtf8Type);

    // Going back to the other type shows that the last choice counts, not the first one stored.
    SaveAsType("b.txt", kWindows1252Type);
    EXPECT_EQ(FilterOf(DrawWindow(nullptr, nullptr).GetSaveDialogData()), kWindows1252Type);
}

TEST_F(ExportTypeTest, CancelledDialogKeepsTheChoice) {
    StartWithUmlauts();
    SaveAsType("a.txt", kUtf8Type);
    SaveAs([](TFileSaveDialog& d) {
        ChooseFileType(d, kWindows1252Type);
        PressCancel(d);
    });
    // Compares the type shown at the start of this dialog. Had Cancel stored its choice, the
    // Windows-1252 type would appear here.
    EXPECT_EQ(SaveAsType("b.txt", kUtf8Type), kUtf8Type);
}

}  // namespace
