// DrawWindow following the game: while it shows the newest save game it watches SAVES, and
// once a save file has stopped changing it shows the newest save game again, without a box.
#include "core/cp1252.h"
#include "core/discovery.h"
#include "core/last_error.h"
#include "core/save_directory.h"
#include "platform/crt/current_dir.h"
#include "platform/crt/dos_path.h"
#include "ui/draw_window.h"

#include <algorithm>
#include <filesystem>

using namespace core;

namespace {

// The game writes a save in pieces; a second without change means it is done.
constexpr int kSaveSettleMilliseconds = 1000;
constexpr const char* kDirectoryPrefix = "Game directory: ";
constexpr const char* kNoDirectory = "No game directory";
constexpr const char* kReloadFailed = "Could not reload: ";

}  // namespace

void DrawWindow::ShowGameDirectory() {
    if (!DirectoryText)
        return;
    // The path as the file system spells it.
    const std::string text = WithoutGameDirectory ? std::string(kNoDirectory)
                                                  : kDirectoryPrefix + ShowableUtf8(StartDirectory);
    DirectoryText->SetText(text.c_str());
}

void DrawWindow::FollowNewestSave() {
    if (!SavesWatcher) {
        SavesWatcher = std::make_unique<TDirectoryWatcher>([this] { ReloadFollowed(); },
                                                           kSaveSettleMilliseconds);
    }
    const auto saves = crt::ResolveDosPath(kSaveDirectory);
    std::error_code error;
    if (!saves || !SavesWatcher->Watch(std::filesystem::absolute(*saves, error).string()))
        SavesWatcher->Stop();
}

// A failure keeps the list as it is: the game may be writing again, and the next change
// tries once more.
void DrawWindow::ReloadFollowed() {
    SaveSuffix suffix;
    if (FindNewestSave(suffix) && ShowSaveGame(suffix)) {
        ShowGameDirectory();
        return;
    }
    if (!DirectoryText)
        return;
    std::string reason = kReloadFailed + ShowableUtf8(LastError());
    std::replace(reason.begin(), reason.end(), '\n', ' ');
    DirectoryText->SetText(reason.c_str());
}
