// The callbacks hang on a message-only window of the user-interface thread: a post or a
// timer is a message to it, which every loop's DispatchMessage delivers.
#include "platform/owl/win32/loop_callback.h"
#include "platform/owl/win32/windows_api.h"

#include <algorithm>
#include <map>

namespace {

constexpr UINT kRun = WM_APP;

struct Entry {
    std::function<void()> Run;
    std::shared_ptr<std::atomic<bool>> Pending;
};

std::map<std::uintptr_t, Entry>& Entries() {
    static std::map<std::uintptr_t, Entry> entries;
    return entries;
}

void RunEntry(std::uintptr_t id) {
    const auto found = Entries().find(id);
    if (found == Entries().end())
        return;
    found->second.Pending->store(false);
    const std::function<void()> run = found->second.Run;  // the function may end the entry
    run();
}

LRESULT CALLBACK CallbackProcedure(HWND window, UINT msg, WPARAM param1, LPARAM param2) {
    if (msg == kRun) {
        RunEntry(param1);
        return 0;
    }
    if (msg == WM_TIMER) {
        KillTimer(window, param1);
        RunEntry(param1);
        return 0;
    }
    return DefWindowProcW(window, msg, param1, param2);
}

HWND CallbackWindow() {
    static const HWND window = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = CallbackProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"ZarvikLoopCallbacks";
        RegisterClassW(&windowClass);
        return CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                               nullptr, windowClass.hInstance, nullptr);
    }();
    return window;
}

}  // namespace

LoopCallback::LoopCallback(std::function<void()> run) : Window(CallbackWindow()) {
    static std::uintptr_t last = 0;
    Id = ++last;
    Entries()[Id] = {std::move(run), Pending};
}

LoopCallback::~LoopCallback() {
    KillTimer(static_cast<HWND>(Window), Id);
    Entries().erase(Id);
}

// Only what the constructor fixed is read here, since posts come from other threads.
void LoopCallback::Post() const {
    if (!Pending->exchange(true))
        PostMessageW(static_cast<HWND>(Window), kRun, Id, 0);
}

void LoopCallback::StartTimer(int milliseconds) {
    SetTimer(static_cast<HWND>(Window), Id,
             static_cast<UINT>(std::max(milliseconds, int(USER_TIMER_MINIMUM))), nullptr);
}
