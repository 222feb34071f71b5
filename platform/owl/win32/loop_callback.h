// A function that the message loop runs, whichever loop is running (the program's, a modal
// dialog's, a common dialog's): woken by a post from any thread, or by a timer.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

class LoopCallback {
public:
    explicit LoopCallback(std::function<void()> run);
    ~LoopCallback();
    LoopCallback(const LoopCallback&) = delete;
    LoopCallback& operator=(const LoopCallback&) = delete;

    // From any thread: the loop runs the function soon, once for any number of posts made
    // before it runs. A post that arrives after this is gone is dropped.
    void Post() const;
    // Runs the function once, in `milliseconds`; a start before then starts it again.
    void StartTimer(int milliseconds);

private:
    std::uintptr_t Id;
    void* Window;
    std::shared_ptr<std::atomic<bool>> Pending = std::make_shared<std::atomic<bool>>(false);
};
