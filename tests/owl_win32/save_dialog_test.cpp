// The Save As dialog on Win32: the system's common dialog set up from the data, the name and
// file type it leaves there, new names taken, and the question before replacing a file.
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

#include <fstream>
#include <string>
#include <vector>

namespace {

// Each test sets up data, lets Run show the dialog over it and then reads the outcome from the
// same data. The members depend on their order: folder is taken from scratch, and data starts in
// folder.
class Win32SaveDialogTest : public testing::Test {
protected:
    // Runs a dialog over the data, answered as given.
    int Run(SaveDialogResponder::Answerer answer) {
        // The responder has to exist before Execute, which returns only once the dialog is closed;
        // the answer plays the user while it is open.
        SaveDialogResponder responder(std::move(answer));
        TFileSaveDialog dialog(nullptr, data);
        const int result = dialog.Execute();
        // Exactly one dialog must have come up, so a result cannot come from a run in which the
        // answer was never used.
        EXPECT_EQ(responder.Dialogs().size(), 1u);
        return result;
    }

    const ScratchDirectory scratch;
    // The canonical form is absolute with links resolved, so it can be compared as text with the
    // folder the dialog shows and the path it returns.
    const std::string folder = Utf8Of(std::filesystem::canonical(scratch.Root()));
    // The description's flags, OFN_FILEMUSTEXIST among them, with our question before
    // replacing; two file types, to see which one was chosen.
    TOpenSaveDialog::TData data{.Flags = owl::OfnFileMustExist | owl::OfnHideReadOnly |
                                         owl::OfnOverwritePrompt | owl::OfnNoChangeDir,
                                .Filter = "Text Files (*.txt)|*.txt|Lists \xE4 (*.lst)|*.lst|",
                                .FilterIndex = 0,
                                .InitialDir = folder,
                                .DefExt = "txt",
                                .MaxPath = 260,
                                .FileName = "",
                                .Error = 0};
    MessageBoxRecorder boxes;
    TApplication app;
};

TEST_F(Win32SaveDialogTest, ShowsItsDataAndLeavesTheNameAndTheChosenTypeInIt) {
    std::vector<std::string> filters;
    std::string selected, shownFolder, suffix;
    // The shown values are read before anything is changed, and kept in locals to be checked once
    // the dialog has closed.
    const int result = Run([&](TFileSaveDialog& d) {
        filters = ShownFilters(d);
        selected = SelectedFilter(d);
        shownFolder = ShownDirectory(d);
        suffix = DefaultSuffix(d);
        ChooseFileType(d, "Lists \xE4 (*.lst)");
        TypeFileName(d, "new export.lst");
        PressSave(d);
    });
    EXPECT_EQ(filters, (std::vector<std::string>{"Text Files (*.txt)", "Lists \xE4 (*.lst)"}));
    EXPECT_EQ(selected, "Text Files (*.txt)") << "filter index 0 as 1";
    EXPECT_EQ(shownFolder, folder);
    EXPECT_EQ(suffix, "txt");
    ASSERT_EQ(result, owl::IdOk) << "a new name is taken, whatever OFN_FILEMUSTEXIST says";
    // The typed name comes back as a full path, and its own extension .lst stands without the
    // default txt being added.
    EXPECT_EQ(data.FileName, folder + "\\new export.lst");
    // Filter indices count from 1, so the second type is 2.
    EXPECT_EQ(data.FilterIndex, 2);
    EXPECT_TRUE(boxes.Boxes().empty()) << "nothing to replace";
}

TEST_F(Win32SaveDialogTest, ANameTypedWithoutExtensionGetsTheDefaultOne) {
    EXPECT_EQ(Run([](TFileSaveDialog& d) {
                  TypeFileName(d, "plain");
                  PressSave(d);
              }),
              owl::IdOk);
    EXPECT_EQ(data.FileName, folder + "\\plain.txt");
    // The index started at 0 and comes back as 1, the first type, although no type was chosen.
    EXPECT_EQ(data.FilterIndex, 1);
}

TEST_F(Win32SaveDialogTest, AsksBeforeAnExistingFileIsReplaced) {
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the dialog looks for it.
    std::ofstream(folder + "\\old.txt") << "old";
    std::vector<bool> shownAfterSave;
    std::vector<int> answers{owl::IdNo, owl::IdYes};
    // Hands out the answers in order, No and then Yes, one for each question. There are just two,
    // so the dialog may ask no more than twice.
    MessageBoxRecorder asked([&](const MessageBoxRecord&) {
        const int answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    });
    // The same name is saved twice. After No the dialog is still shown, and after Yes it is gone,
    // which gives {true, false}.
    const int result = Run([&](TFileSaveDialog& d) {
        for (int i = 0; i < 2; ++i) {
            TypeFileName(d, "old.txt");
            PressSave(d);
            shownAfterSave.push_back(IsShown(d));
        }
    });
    EXPECT_EQ(shownAfterSave, (std::vector<bool>{true, false})) << "No keeps the dialog";
    ASSERT_EQ(asked.Boxes().size(), 2u);
    EXPECT_EQ(asked.Boxes()[0].Text, "old.txt already exists.\nDo you want to replace it?");
    EXPECT_EQ(asked.Boxes()[0].Type, owl::MbYesNo | owl::MbIconWarning);
    EXPECT_EQ(result, owl::IdOk);
    EXPECT_EQ(data.FileName, folder + "\\old.txt");
}

TEST_F(Win32SaveDialogTest, CancelAndTheCloseBoxLeaveTheDataAsItWas) {
    // Values unlike the fixture's own, so that a dialog which reset or overwrote them on
    // cancelling would be noticed.
    data.FileName = "proposed.txt";
    data.FilterIndex = 2;
    std::string shownName;
    EXPECT_EQ(Run([&](TFileSaveDialog& d) {
                  shownName = ShownFileName(d);
                  PressCancel(d);
              }),
              owl::IdCancel);
    EXPECT_EQ(shownName, "proposed.txt");
    // A second run over the same data, now closed by its box; the checks below cover both ways
    // out.
    EXPECT_EQ(Run([](TFileSaveDialog& d) { ClickCloseBox(d); }), owl::IdCancel);
    EXPECT_EQ(data.FileName, "proposed.txt");
    EXPECT_EQ(data.FilterIndex, 2);
}

}  // namespace
