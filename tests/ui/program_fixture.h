// The whole program as its entry starts it, in a game directory with the example save game
// DKSAVE3.SAV, every message box recorded and answered by the test.
#pragma once

#include "platform/owl/button_gadget.h"
#include "platform/owl/control_bar.h"
#include "platform/owl/decorated_frame.h"
#include "platform/owl/qt/qt_window.h"
#include "platform/owl/separator_gadget.h"
#include "platform/owl/status_bar.h"
#include "platform/owl/testing/message_box_recorder.h"
#include "platform/owl/text_gadget.h"
#include "tests/support/example_game.h"
#include "tests/support/temporary_home.h"
#include "ui/draw_window.h"
#include "ui/zarvikapp.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <stdexcept>

class ProgramTest : public testing::Test {
protected:
    ProgramTest() {
        game.Enter();
        game.WriteItemList(gamewriter::ExampleItems());
        game.WriteSave("DKSAVE3.SAV", gamewriter::AnnaSave());
    }

    // Built and shown, without a message handled yet.
    void Create() {
        ASSERT_TRUE(app.Start());
        FrameWidget().activateWindow();
    }
    // Built, shown, and the first Reload done.
    void StartProgram() {
        Create();
        app.RunUntilIdle();
    }

    TDecoratedFrame& Frame() const { return *dynamic_cast<TDecoratedFrame*>(app.GetMainWindow()); }
    QWidget& FrameWidget() const { return *QtWidgetsOf(Frame())->Outer(); }
    DrawWindow& View() const { return *dynamic_cast<DrawWindow*>(Frame().GetClientWindow()); }
    TStatusBar& StatusBar() const {
        return *dynamic_cast<TStatusBar*>(Frame().GetDecorations().at(0).first);
    }
    TControlBar& ToolBar() const {
        return *dynamic_cast<TControlBar*>(Frame().GetDecorations().at(1).first);
    }
    TTextGadget& StatusText() const {
        return *dynamic_cast<TTextGadget*>(StatusBar().Gadgets().at(1));
    }
    TButtonGadget& Button(unsigned id) const {
        return *dynamic_cast<TButtonGadget*>(ToolBar().GadgetWithId(static_cast<int>(id)));
    }

    QMenuBar& MenuBar() const { return *static_cast<QMainWindow&>(FrameWidget()).menuBar(); }
    QMenu& Popup(const char* title) const {
        for (QAction* action : MenuBar().actions()) {
            if (action->text() == title)
                return *action->menu();
        }
        throw std::runtime_error("no such popup");
    }
    QAction& MenuItem(const char* text) const {
        for (QAction* title : MenuBar().actions()) {
            for (QAction* action : title->menu()->actions()) {
                if (action->text() == text)
                    return *action;
            }
        }
        throw std::runtime_error("no such menu item");
    }

    // The pointer over the tool bar, in its coordinates.
    void PointerTo(const QPoint& at, QEvent::Type type = QEvent::MouseMove) {
        QWidget& bar = *QtWidgetsOf(ToolBar())->Outer();
        const bool press = type == QEvent::MouseButtonPress;
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, bar.mapToGlobal(at), button,
                          press ? Qt::MouseButtons(Qt::LeftButton) : Qt::MouseButtons(),
                          Qt::NoModifier);
        QApplication::sendEvent(&bar, &event);
    }
    void PointerLeavesToolBar() {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(QtWidgetsOf(ToolBar())->Outer(), &leave);
    }
    // A press and release in the middle of the button.
    void Click(unsigned id) {
        const TRect& b = Button(id).GetBounds();
        const QPoint centre((b.left + b.right) / 2, (b.top + b.bottom) / 2);
        PointerTo(centre);
        PointerTo(centre, QEvent::MouseButtonPress);
        PointerTo(centre, QEvent::MouseButtonRelease);
    }

    // Every box is answered with its first button unless a test says otherwise.
    int Answer(const MessageBoxRecord& box) {
        return answer ? answer(box) : FirstButtonOf(box.Type);
    }

    TemporaryHome home;  // the settings the program keeps stay the test's own
    gamewriter::GameDirectory game;
    MessageBoxRecorder::Answerer answer;
    MessageBoxRecorder boxes{[this](const MessageBoxRecord& box) { return Answer(box); }};
    ZarvikApp app;
};
