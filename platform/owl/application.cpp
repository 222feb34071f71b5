// TApplication over the backend's message loop, and its message boxes.
#include "platform/owl/application.h"

#include "platform/owl/backend/toolkit.h"
#include "platform/owl/frame_window.h"
#include "platform/owl/messages.h"
#include "platform/owl/modal_answers.h"
#include "platform/owl/window_styles.h"

namespace {

TApplication* current = nullptr;

// Enough rounds for any chain of posted messages the program makes; a guard against a loop.
constexpr int kIdleRounds = 1000;

}  // namespace

TApplication::TApplication(const char* name, TModule* module)
    : Previous(current), Name(name ? name : ""), Module(module), OwnToolkit(owl::StartToolkit()) {
    current = this;
}

TApplication::~TApplication() {
    MainWindow.reset();
    RunUntilIdle();  // deferred deletions of the windows' widgets
    current = Previous;
}

TApplication* TApplication::Current() {
    return current;
}

bool TApplication::StandardErrorIsSeen() {
    return owl::StandardErrorIsSeen();
}

void TApplication::InitMainWindow() {}

void TApplication::SetMainWindow(TFrameWindow* window) {
    MainWindow.reset(window);
}

bool TApplication::Start() {
    InitMainWindow();
    if (!MainWindow || !MainWindow->Create())
        return false;
    MainWindow->ShowWindow(owl::SwShowNormal);
    return true;
}

int TApplication::Run() {
    if (!Start())
        return 1;
    const int status = owl::RunMessageLoop([this] { IdleAction(); });
    MainWindow.reset();
    return status;
}

// The idle moment comes when nothing is waiting; what it causes is handled before returning.
void TApplication::RunUntilIdle() {
    bool idleDone = false;
    for (int round = 0; round < kIdleRounds; ++round) {
        if (owl::DispatchPendingMessages()) {
            idleDone = false;
        } else if (idleDone) {
            return;
        } else {
            IdleAction();
            idleDone = true;
        }
    }
}

void TApplication::IdleAction() {
    if (MainWindow && MainWindow->IsWindow())
        MainWindow->IdleAction();
}

bool TApplication::HandlesCommand(unsigned id) const {
    return id == CM_EXIT;
}

void TApplication::EvCommand(unsigned id) {
    if (id == CM_EXIT)
        CmExit();
}

void TApplication::CmExit() {
    if (MainWindow)
        MainWindow->CloseWindow();
}

void TApplication::EndMessageLoop(int status) {
    owl::QuitMessageLoop(status);
}

int TApplication::MessageBox(const TWindow* owner, std::string_view text, std::string_view caption,
                             unsigned type) const {
    return owl::AnswerMessageBox(owner, text, caption, type);
}
