// The backend's side of watching a folder: the system's change notification, a single-shot
// timer, and what the folder holds.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace owl {

// One file of a folder as a watcher compares it.
struct FolderFileState {
    std::string name;  // as the file system spells it
    std::uint64_t size = 0;
    std::int64_t lastWrite = 0;  // milliseconds, in the system's own count
    bool operator==(const FolderFileState&) const = default;
};

// The plain files of the folder, by name; empty when it cannot be read.
std::vector<FolderFileState> ReadFolderState(const std::string& folder);

class ChangeNotification {
public:
    virtual ~ChangeNotification() = default;
};

// Runs `changed` from the message loop whenever the system tells of a change to the folder's
// entries or to one of its files; null when the system cannot watch the folder. Waiting costs
// nothing: the system wakes the loop.
std::unique_ptr<ChangeNotification> NotifyChanges(const std::string& folder,
                                                  std::function<void()> changed);

class Timer {
public:
    virtual ~Timer() = default;
    // Runs the elapsed function once, from the message loop, in `milliseconds`; a start while
    // it runs starts it again.
    virtual void Start(int milliseconds) = 0;
};

std::unique_ptr<Timer> MakeTimer(std::function<void()> elapsed);

}  // namespace owl
