// Watching a folder with the system's change notification: a thread of the system's pool
// waits on it and wakes the message loop, which then runs the change. The folder's entries
// are read with FindFirstFileExW.
#include "platform/owl/backend/directory_watch.h"

#include "platform/crt/win32/wide_text.h"
#include "platform/owl/win32/loop_callback.h"
#include "platform/owl/win32/windows_api.h"

#include <algorithm>

namespace owl {
namespace {

constexpr DWORD kWatched =
    FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_SIZE | FILE_NOTIFY_CHANGE_LAST_WRITE;

std::int64_t Milliseconds(const FILETIME& time) {
    const ULARGE_INTEGER ticks{{time.dwLowDateTime, time.dwHighDateTime}};
    return static_cast<std::int64_t>(ticks.QuadPart / 10000);  // from 100-nanosecond ticks
}

class SystemChangeNotification : public ChangeNotification {
public:
    SystemChangeNotification(HANDLE change, std::function<void()> changed)
        : Change(change), Changed(std::move(changed)) {}
    ~SystemChangeNotification() override {
        // Waits for a wake that is under way, so none reaches a gone notification.
        if (Wait)
            UnregisterWaitEx(Wait, INVALID_HANDLE_VALUE);
        FindCloseChangeNotification(Change);
    }
    SystemChangeNotification(const SystemChangeNotification&) = delete;
    SystemChangeNotification& operator=(const SystemChangeNotification&) = delete;

    bool Start() {
        return RegisterWaitForSingleObject(&Wait, Change, Woken, this, INFINITE,
                                           WT_EXECUTEDEFAULT) != 0;
    }

private:
    // On the pool's thread: the notification is set to wait for the next change before the
    // loop looks, so no change falls between.
    static void CALLBACK Woken(void* context, BOOLEAN) {
        auto* self = static_cast<SystemChangeNotification*>(context);
        FindNextChangeNotification(self->Change);
        self->Changed.Post();
    }

    HANDLE Change;
    HANDLE Wait = nullptr;
    LoopCallback Changed;
};

class SystemTimer : public Timer {
public:
    explicit SystemTimer(std::function<void()> elapsed) : Elapsed(std::move(elapsed)) {}
    void Start(int milliseconds) override { Elapsed.StartTimer(milliseconds); }

private:
    LoopCallback Elapsed;
};

}  // namespace

std::vector<FolderFileState> ReadFolderState(const std::string& folder) {
    std::vector<FolderFileState> state;
    WIN32_FIND_DATAW found;
    const std::wstring pattern = crt::WideFromUtf8(folder) + L"\\*";
    const HANDLE search = FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                           FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return state;
    do {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            continue;
        const ULARGE_INTEGER size{{found.nFileSizeLow, found.nFileSizeHigh}};
        state.push_back({crt::Utf8FromWide(found.cFileName), size.QuadPart,
                         Milliseconds(found.ftLastWriteTime)});
    } while (FindNextFileW(search, &found));
    FindClose(search);
    std::ranges::sort(state, {}, &FolderFileState::name);
    return state;
}

std::unique_ptr<ChangeNotification> NotifyChanges(const std::string& folder,
                                                  std::function<void()> changed) {
    const HANDLE change =
        FindFirstChangeNotificationW(crt::WideFromUtf8(folder).c_str(), FALSE, kWatched);
    if (change == INVALID_HANDLE_VALUE)
        return nullptr;
    auto notification = std::make_unique<SystemChangeNotification>(change, std::move(changed));
    if (!notification->Start())
        return nullptr;
    return notification;
}

std::unique_ptr<Timer> MakeTimer(std::function<void()> elapsed) {
    return std::make_unique<SystemTimer>(std::move(elapsed));
}

}  // namespace owl
