// The message loop run for a while, sleeping in GetMessageW until a message comes: a timer
// set for the end of the time makes sure one does, and marks the end.
#include "platform/owl/testing/run_messages.h"
#include "platform/owl/win32/windows_api.h"

namespace {

bool timeUp = false;

void CALLBACK TimeIsUp(HWND, UINT, UINT_PTR, DWORD) {
    timeUp = true;
}

}  // namespace

bool RunMessagesUntil(const std::function<bool()>& done, int timeoutMilliseconds) {
    const bool outerTimeUp = timeUp;
    timeUp = false;
    const UINT_PTR end = SetTimer(nullptr, 0, static_cast<UINT>(timeoutMilliseconds), TimeIsUp);
    bool finished = done();
    MSG msg;
    while (!finished && !timeUp) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got <= 0) {
            if (got == 0)
                PostQuitMessage(static_cast<int>(msg.wParam));  // for the loop outside
            break;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
        finished = done();
    }
    KillTimer(nullptr, end);
    timeUp = outerTimeUp;
    return finished;
}

void RunMessagesFor(int milliseconds) {
    RunMessagesUntil([] { return false; }, milliseconds);
}
