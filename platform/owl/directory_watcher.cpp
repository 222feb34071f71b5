// TDirectoryWatcher: a change restarts the settle timer; when it elapses the files are looked
// at again, and only files that have stayed as they were, and differ from the last report,
// are reported. A file written in pieces is thus reported once, when it is complete.
#include "platform/owl/directory_watcher.h"

#include "platform/owl/backend/directory_watch.h"

TDirectoryWatcher::TDirectoryWatcher(std::function<void()> settled, int settleMilliseconds)
    : Settled(std::move(settled)), SettleMilliseconds(settleMilliseconds),
      SettleTimer(owl::MakeTimer([this] { Elapsed(); })) {}

TDirectoryWatcher::~TDirectoryWatcher() = default;

bool TDirectoryWatcher::Watch(const std::string& folder) {
    Folder = folder;
    Reported = owl::ReadFolderState(folder);
    Seen = Reported;
    Notification = owl::NotifyChanges(folder, [this] { Changed(); });
    return Notification != nullptr;
}

void TDirectoryWatcher::Stop() {
    Notification.reset();
}

void TDirectoryWatcher::Changed() {
    Seen = owl::ReadFolderState(Folder);
    SettleTimer->Start(SettleMilliseconds);
}

void TDirectoryWatcher::Elapsed() {
    if (!Notification)
        return;
    auto now = owl::ReadFolderState(Folder);
    if (now != Seen) {
        // Still changing, though perhaps without a word from the system: look again later.
        Seen = std::move(now);
        SettleTimer->Start(SettleMilliseconds);
        return;
    }
    if (now == Reported)
        return;
    Reported = std::move(now);
    Settled();
}
