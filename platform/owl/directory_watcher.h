// Telling the program that the files of a folder changed and have since stayed as they are,
// for a program that follows a file another program writes in pieces.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace owl {
class ChangeNotification;
class Timer;
struct FolderFileState;
}  // namespace owl

class TDirectoryWatcher {
public:
    // `settled` runs from the message loop once the files (names, sizes, last-write times)
    // differ from what they were at the last call, or at Watch, and have not changed for
    // `settleMilliseconds`.
    TDirectoryWatcher(std::function<void()> settled, int settleMilliseconds);
    ~TDirectoryWatcher();
    TDirectoryWatcher(const TDirectoryWatcher&) = delete;
    TDirectoryWatcher& operator=(const TDirectoryWatcher&) = delete;

    // Watches the folder (a host path) in place of any before; false when it cannot be watched.
    bool Watch(const std::string& folder);
    void Stop();
    bool IsWatching() const { return Notification != nullptr; }

private:
    void Changed();
    void Elapsed();

    std::function<void()> Settled;
    int SettleMilliseconds;
    std::string Folder;
    std::vector<owl::FolderFileState> Seen;      // at the last change
    std::vector<owl::FolderFileState> Reported;  // at the last call of Settled, or at Watch
    std::unique_ptr<owl::ChangeNotification> Notification;
    std::unique_ptr<owl::Timer> SettleTimer;
};
