// DrawWindow::CmGameDirectory: the system's folder chooser, then the chosen game directory
// entered, remembered and shown from its newest save game.
#include "core/cp1252.h"
#include "core/game_directory.h"
#include "core/game_finder.h"
#include "platform/crt/current_dir.h"
#include "platform/owl/folder_dialog.h"
#include "platform/owl/message_box_types.h"
#include "ui/draw_window.h"
#include "ui/game_directory_start.h"

using namespace core;

namespace {
constexpr const char* kCaption = "Zarvik";
}  // namespace

void DrawWindow::CmGameDirectory() {
    TFolderDialog dialog(this, kGameDirectoryCaption, StartDirectory);
    if (dialog.Execute() != owl::IdOk)
        return;
    const std::string& folder = dialog.GetFolder();
    GameDirectoryCheck check = CheckGameDirectory(folder);
    if (check == GameDirectoryCheck::GameDirectory && !crt::ChangeDirectory(folder))
        check = GameDirectoryCheck::NoFolder;
    if (check != GameDirectoryCheck::GameDirectory) {
        MessageBox(ShowableUtf8(NotAGameDirectoryMessage(folder, check)), kGameDirectoryCaption,
                   owl::MbOk | owl::MbIconWarning);
        return;
    }
    EnterGameDirectory(crt::CurrentDirectory().value_or(folder));
}

// What the view showed belongs to the game left behind, so it goes before the first load.
void DrawWindow::EnterGameDirectory(const std::string& directory) {
    StartDirectory = directory;
    (void)RememberGameDirectory(directory);  // the next start just looks further
    WithoutGameDirectory = false;
    QuestList->clear();
    ShownSuffix.clear();
    if (StatusText)
        StatusText->SetText(nullptr);
    if (GetParent())
        GetParent()->SetCaption(kCaption);
    DocSizeValid = false;
    UpdateScrollRange();
    Invalidate(true);
    CmReload();
}
