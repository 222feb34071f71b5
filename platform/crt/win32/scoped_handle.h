// Windows handles closed on every path, each kind by its own closing call.
#pragma once

#include <windows.h>

namespace crt {

template <BOOL(WINAPI* CloseCall)(HANDLE)> class ScopedHandle {
public:
    explicit ScopedHandle(HANDLE handle) : handle_(handle) {}
    ScopedHandle(const ScopedHandle&) = delete;
    ScopedHandle& operator=(const ScopedHandle&) = delete;
    ~ScopedHandle() {
        if (valid())
            CloseCall(handle_);
    }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE && handle_ != nullptr; }
    HANDLE get() const { return handle_; }
    // Closing can report a late write error, so a writer checks it.
    bool Close() {
        const HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return CloseCall(handle) != 0;
    }

private:
    HANDLE handle_;
};

using FileHandle = ScopedHandle<CloseHandle>;
using SearchHandle = ScopedHandle<FindClose>;

}  // namespace crt
