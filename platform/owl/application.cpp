// TApplication over QApplication, with message boxes answered by a test when one records them.
#include "platform/owl/application.h"

#include "platform/owl/frame_window.h"
#include "platform/owl/messages.h"
#include "platform/owl/qt/message_box.h"
#include "platform/owl/qt/window_handle.h"
#include "platform/owl/testing/message_box_recorder.h"
#include "platform/owl/window_styles.h"

#include <QAbstractEventDispatcher>
#include <QApplication>

namespace {

TApplication* current = nullptr;

// Qt reads options from the command line; the program passes none.
int qtArgc = 1;
char qtProgramName[] = "zarvik";
char* qtArgv[] = {qtProgramName, nullptr};

// Enough rounds for any chain of posted messages the program makes; a guard against a loop.
constexpr int kIdleRounds = 1000;

}  // namespace

TApplication::TApplication(const char* name, TModule* module)
    : Previous(current), Name(name ? name : ""), Module(module) {
    if (!QCoreApplication::instance()) {
        OwnQt = std::make_unique<QApplication>(qtArgc, qtArgv);
        QApplication::setQuitOnLastWindowClosed(false);
    }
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

void TApplication::InitMainWindow() {}

void TApplication::SetMainWindow(TFrameWindow* window) {
    MainWindow.reset(window);
}

bool TApplication::Start() {
    InitMainWindow();
    if (!MainWindow || !MainWindow->Create())
        return false;
    MainWindow->ShowWindow(SW_SHOWNORMAL);
    return true;
}

int TApplication::Run() {
    if (!Start())
        return 1;
    // The loop is idle when it is about to wait for the next event.
    const QMetaObject::Connection idle =
        QObject::connect(QAbstractEventDispatcher::instance(),
                         &QAbstractEventDispatcher::aboutToBlock, [this] { IdleAction(); });
    const int status = QCoreApplication::exec();
    QObject::disconnect(idle);
    MainWindow.reset();
    return status;
}

// The idle moment comes when nothing is waiting; what it causes is handled before returning.
void TApplication::RunUntilIdle() {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    bool idleDone = false;
    for (int round = 0; round < kIdleRounds; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (dispatcher && dispatcher->processEvents(QEventLoop::AllEvents)) {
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
    QCoreApplication::exit(status);
}

int TApplication::MessageBox(const TWindow* owner, std::string_view text, std::string_view caption,
                             unsigned type) const {
    const MessageBoxRecord record{owner, std::string(text), std::string(caption), type};
    if (MessageBoxRecorder* recorder = MessageBoxRecorder::Active())
        return recorder->Answer(record);
    QWidget* parent = owner && owner->IsWindow() ? owner->Handle()->Outer()->window() : nullptr;
    return ShowMessageBox(parent, record);
}
