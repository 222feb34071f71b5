// The real folder chooser: it opens in the start folder under its title, gives back the folder
// chosen in it, and nothing when cancelled; while a recorder lives, the recorder answers.
#include "platform/owl/application.h"
#include "platform/owl/folder_dialog.h"
#include "platform/owl/message_box_types.h"
#include "platform/owl/testing/folder_dialog_recorder.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;

class FolderDialogTest : public testing::Test {
protected:
    FolderDialogTest() {
        std::string pattern = (fs::temp_directory_path() / "zarvik-folder-XXXXXX").string();
        root = mkdtemp(pattern.data());
        fs::create_directory(root / "DARKLAND");
    }
    ~FolderDialogTest() override { fs::remove_all(root); }

    // Runs the chooser; once it is up, notes what it shows and lets `act` end it.
    int RunAndAct(TFolderDialog& dialog, const std::function<void(QFileDialog&)>& act) {
        QTimer::singleShot(0, [&] {
            auto* shown = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(shown, nullptr);
            title = shown->windowTitle();
            folder = shown->directory().absolutePath();
            act(*shown);
        });
        return dialog.Execute();
    }

    TApplication app;
    fs::path root;
    QString title;
    QString folder;
};

TEST_F(FolderDialogTest, GivesTheFolderChosenFromWhereItStarted) {
    TFolderDialog dialog(nullptr, "Game Directory", root.string());
    const int result = RunAndAct(dialog, [this](QFileDialog& shown) {
        shown.selectFile(QString::fromStdString((root / "DARKLAND").string()));
        static_cast<QDialog&>(shown).accept();  // as the Choose button does
    });
    EXPECT_EQ(result, owl::IdOk);
    EXPECT_EQ(title, "Game Directory");
    EXPECT_EQ(folder.toStdString(), root.string());
    EXPECT_EQ(fs::path(dialog.GetFolder()), root / "DARKLAND");
}

TEST_F(FolderDialogTest, CancelGivesNothing) {
    TFolderDialog dialog(nullptr, "Game Directory", root.string());
    EXPECT_EQ(RunAndAct(dialog, [](QFileDialog& shown) { shown.reject(); }), owl::IdCancel);
    EXPECT_EQ(dialog.GetFolder(), "");
}

TEST_F(FolderDialogTest, ARecorderAnswersInsteadOfThePerson) {
    FolderDialogRecorder recorder([](const FolderDialogRecord&) { return "/games"; });
    TFolderDialog dialog(nullptr, "Game Directory", root.string());
    EXPECT_EQ(dialog.Execute(), owl::IdOk);
    EXPECT_EQ(dialog.GetFolder(), "/games");
    ASSERT_EQ(recorder.Dialogs().size(), 1u);
    EXPECT_EQ(recorder.Dialogs()[0].Title, "Game Directory");
    EXPECT_EQ(recorder.Dialogs()[0].StartFolder, root.string());
}

}  // namespace
