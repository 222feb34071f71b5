// The Save As dialog: what it shows from its data, the name it returns, the default extension,
// the question before replacing a file, cancelling, and where it leaves the current directory.
#include "platform/owl/application.h"
#include "platform/owl/file_dialog_flags.h"
#include "platform/owl/file_save_dialog.h"
#include "platform/owl/message_box_types.h"
#include "platform/owl/testing/message_box_recorder.h"
#include "platform/owl/testing/save_dialog_actions.h"
#include "platform/owl/testing/save_dialog_responder.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/utf8_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Runs the Save As dialog from opening to result: a test sets the data, Run executes a dialog over
// it while a responder types, chooses and presses, and the test then checks the result code, the
// data written back and the record of what was shown. The dialog writes into the fixture's own
// data, so a second run in one test starts from what the first left unless the test resets it. The
// process's current directory is shared in the same way; the fixture enters the scratch folder
// before each test.
class FileSaveDialogTest : public testing::Test {
protected:
    FileSaveDialogTest() {
        std::filesystem::create_directory(scratch.Root() / "other");
        scratch.Enter();
    }

    // A relative path with this system's separators, as a person here types it, and the full
    // path below the folder, as the file system spells it.
    static std::string Spelled(const std::string& relative) {
        return Utf8Of(PathOf(relative).make_preferred());
    }
    std::string In(const std::string& relative) const {
        // Built on the canonical root, so the result can be compared as text with paths whose
        // links are resolved.
        return Utf8Of((PathOf(root) / PathOf(relative)).make_preferred());
    }
    void WriteFile(const std::string& name) const {
        std::ofstream(PathOf(In(name)), std::ios::binary) << "old";
    }
    void EnterRoot() const { std::filesystem::current_path(PathOf(root)); }

    static std::string Current() { return Utf8Of(std::filesystem::current_path()); }

    // Runs a dialog over the data, answered as given.
    int Run(SaveDialogResponder::Answerer answer) {
        // The responder has to be in place before Execute, which returns only once the dialog has
        // been answered.
        SaveDialogResponder responder(std::move(answer));
        TFileSaveDialog dialog(nullptr, data);
        const int result = dialog.Execute();
        EXPECT_EQ(responder.Dialogs().size(), 1u);
        // EXPECT_EQ does not stop the run, and front() on an empty list is undefined.
        if (!responder.Dialogs().empty())
            record = responder.Dialogs().front();
        return result;
    }

    static SaveDialogResponder::Answerer Typing(const std::string& name) {
        // The name is copied into the answer, which runs only after this function has returned.
        return [name](TFileSaveDialog& d) {
            TypeFileName(d, name);
            PressSave(d);
        };
    }

    ScratchDirectory scratch;
    // Initialised from scratch, so it must be declared after it. The scratch folder may be reached
    // through a link, while the current directory is reported resolved.
    const std::string root = Utf8Of(std::filesystem::canonical(scratch.Root()));
    // The filter string pairs a label with a pattern, each ended by a bar. Index 0 names no type,
    // and the first one is then shown.
    TOpenSaveDialog::TData data{.Flags = owl::OfnHideReadOnly | owl::OfnOverwritePrompt,
                                .Filter = "Text Files (*.txt)|*.txt|",
                                .FilterIndex = 0,
                                .InitialDir = "",
                                .DefExt = "txt",
                                .MaxPath = 260,
                                .FileName = "",
                                .Error = 0};
    SaveDialogRecord record;
    MessageBoxRecorder boxes;
    TApplication app;
};

TEST_F(FileSaveDialogTest, ShowsItsDataInTheCurrentDirectory) {
    std::vector<std::string> filters;
    std::string selected, suffix;
    // The dialog is gone once Run returns, so its widgets are read inside the answer.
    Run([&](TFileSaveDialog& d) {
        filters = ShownFilters(d);
        selected = SelectedFilter(d);
        suffix = DefaultSuffix(d);
        PressCancel(d);
    });
    EXPECT_EQ(record.Title, "Save As");
    EXPECT_EQ(filters, std::vector<std::string>{"Text Files (*.txt)"});
    EXPECT_EQ(selected, "Text Files (*.txt)");
    EXPECT_EQ(suffix, "txt");
    EXPECT_EQ(record.ShownDirectory, root);
    EXPECT_EQ(record.ShownName, "");
}

TEST_F(FileSaveDialogTest, SavingLeavesTheChosenFileTypeInTheFilterIndex) {
    // Both types have the same pattern, so only the label and the index tell them apart.
    data.Filter = "Text Files (*.txt)|*.txt|Other (*.txt)|*.txt|";
    struct Case {
        int startIndex;
        const char* chosen;  // null: the one shown first
        bool save;
        int filterIndex;
    };
    // Indexes count from 1: starting at 0 and saving with the first type gives 1. In the last case
    // the other type is chosen but the dialog is cancelled, so the 2 stays.
    const Case cases[] = {
        {0, nullptr, true, 1},
        {0, "Other (*.txt)", true, 2},
        {2, nullptr, true, 2},
        {2, "Text Files (*.txt)", true, 1},
        {2, "Text Files (*.txt)", false, 2},
    };
    for (const Case& c : cases) {
        data.FilterIndex = c.startIndex;
        Run([&](TFileSaveDialog& d) {
            if (c.chosen)
                ChooseFileType(d, c.chosen);
            // Save does nothing without a name, so one is typed in every case.
            TypeFileName(d, "typed");
            c.save ? PressSave(d) : PressCancel(d);
        });
        EXPECT_EQ(data.FilterIndex, c.filterIndex) << c.startIndex << " " << c.save;
    }
}

TEST_F(FileSaveDialogTest, ProposesTheDataNameAndStartsInTheInitialFolder) {
    data.FileName = "proposed.txt";
    data.InitialDir = In("other");
    Run([](TFileSaveDialog& d) { PressCancel(d); });
    EXPECT_EQ(record.ShownName, "proposed.txt");
    EXPECT_EQ(record.ShownDirectory, In("other"));
}

TEST_F(FileSaveDialogTest, ReturnsTheFullPathWithTheDefaultExtensionWhereNoneIsTyped) {
    struct Case {
        std::string typed, chosen;
    };
    // In turn: a bare name gains .txt, a typed extension stays, a relative path is taken from the
    // current directory, a full path stays as it is, and a name outside ASCII keeps its UTF-8
    // bytes.
    for (const Case& c : {Case{"export", In("export.txt")}, Case{"notes.dat", In("notes.dat")},
                          Case{Spelled("other/inner"), In("other/inner.txt")},
                          Case{In("other/full.txt"), In("other/full.txt")},
                          Case{"M\xC3\xBCtze", In("M\xC3\xBCtze.txt")}}) {
        // The case in "other" moves the current directory there, and the cases after it expect
        // names to resolve below the root.
        EnterRoot();
        // Otherwise the path chosen in the last case would be the name proposed in this one.
        data.FileName.clear();
        EXPECT_EQ(Run(Typing(c.typed)), owl::IdOk) << c.typed;
        EXPECT_EQ(data.FileName, c.chosen);
        EXPECT_EQ(data.Error, 0u);
    }
    EXPECT_TRUE(boxes.Boxes().empty()) << "new names are taken without a question";
}

TEST_F(FileSaveDialogTest, AsksBeforeAnExistingFileIsChosen) {
    WriteFile("taken.txt");
    int answer = owl::IdNo;
    // Captures the answer by reference, so setting it to Yes further down changes what the second
    // run is told.
    MessageBoxRecorder questions([&](const MessageBoxRecord&) { return answer; });
    bool openAfterNo = false;
    EXPECT_EQ(Run([&](TFileSaveDialog& d) {
                  TypeFileName(d, "taken");
                  PressSave(d);
                  openAfterNo = IsShown(d);
                  // No leaves the dialog open, so the answer has to cancel it for the run to end.
                  PressCancel(d);
              }),
              owl::IdCancel);
    EXPECT_TRUE(openAfterNo) << "No keeps the dialog open for another name";
    EXPECT_EQ(data.FileName, "");
    // ASSERT, because the lines below index the first box.
    ASSERT_EQ(questions.Boxes().size(), 1u);
    EXPECT_EQ(questions.Boxes()[0].Text, "taken.txt already exists.\nDo you want to replace it?");
    EXPECT_EQ(questions.Boxes()[0].Caption, "Save As");
    EXPECT_EQ(questions.Boxes()[0].Type, owl::MbYesNo | owl::MbIconWarning);

    answer = owl::IdYes;
    EXPECT_EQ(Run(Typing("taken")), owl::IdOk);
    EXPECT_EQ(data.FileName, In("taken.txt"));
    // The recorder keeps counting over both runs: one question answered No, one Yes.
    EXPECT_EQ(questions.Boxes().size(), 2u);
}

TEST_F(FileSaveDialogTest, WithoutTheFlagAnExistingFileIsTakenUnasked) {
    WriteFile("taken.txt");
    // Replaces the whole set of flags, which drops the overwrite prompt.
    data.Flags = owl::OfnHideReadOnly;
    EXPECT_EQ(Run(Typing("taken.txt")), owl::IdOk);
    EXPECT_EQ(data.FileName, In("taken.txt"));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(FileSaveDialogTest, CancelAndAnEmptyNameReturnNothing) {
    data.FileName = "kept";
    EXPECT_EQ(Run([](TFileSaveDialog& d) { PressCancel(d); }), owl::IdCancel);
    EXPECT_EQ(data.FileName, "kept");
    EXPECT_FALSE(record.LeftOpen);

    data.FileName = "";
    // Save is pressed once on an empty name and the answer ends with the dialog still open; the
    // run then comes back as cancelled.
    EXPECT_EQ(Run(Typing("")), owl::IdCancel);
    EXPECT_TRUE(record.LeftOpen) << "Save does nothing without a name";
    EXPECT_EQ(data.FileName, "");
}

TEST_F(FileSaveDialogTest, APathLongerThanTheDataTakesFails) {
    // The limit counts the terminating null. With a root of 20 bytes the path "/a.txt" makes 26,
    // so a limit of 26 fails and 27 is just enough.
    data.MaxPath = static_cast<int>(root.size() + 6);  // room for "/a.txt" without its end
    EXPECT_EQ(Run(Typing("a")), owl::IdCancel);
    // The result code is the same as for a cancel; only Error tells the two apart.
    EXPECT_EQ(data.Error, owl::FnerrBufferTooSmall);
    EXPECT_EQ(data.FileName, "");
    data.MaxPath = static_cast<int>(root.size() + 7);
    EXPECT_EQ(Run(Typing("a")), owl::IdOk);
    // The failed run left its code in Error, so this also shows that a success clears it.
    EXPECT_EQ(data.Error, 0u);
}

// As the platform's dialog does, it leaves the current directory where the user ended up,
// unless the data forbids it.
TEST_F(FileSaveDialogTest, LeavesTheCurrentDirectoryWhereTheUserWas) {
    // The folder typed as part of the name counts as the place where the user ended up.
    EXPECT_EQ(Run(Typing(Spelled("other/x"))), owl::IdOk);
    EXPECT_EQ(Current(), In("other"));

    EnterRoot();
    // Moving to a folder counts even when the dialog is then cancelled.
    Run([&](TFileSaveDialog& d) {
        GoToFolder(d, In("other"));
        PressCancel(d);
    });
    EXPECT_EQ(Current(), In("other"));

    // Without this, "other/y" would be looked for below "other", where the last run ended.
    EnterRoot();
    data.Flags |= owl::OfnNoChangeDir;
    EXPECT_EQ(Run(Typing(Spelled("other/y"))), owl::IdOk);
    EXPECT_EQ(Current(), root);
}

}  // namespace
