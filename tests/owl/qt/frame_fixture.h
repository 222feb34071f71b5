// A decorated frame as a program builds one, over a small module of its own: a client that
// answers some commands and holds a focusable child, a status bar with a count gadget, and a
// vertical tool bar of separators and buttons whose glyphs are files of the test.
#pragma once

#include "platform/owl/application.h"
#include "platform/owl/button_gadget.h"
#include "platform/owl/control_bar.h"
#include "platform/owl/decorated_frame.h"
#include "platform/owl/messages.h"
#include "platform/owl/module.h"
#include "platform/owl/qt/qt_window.h"
#include "platform/owl/separator_gadget.h"
#include "platform/owl/status_bar.h"
#include "platform/owl/text_gadget.h"
#include "platform/owl/window.h"

#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace frame_test {

// Commands of the test: the client answers 301 and 303 (when it lets it), its child 302; 304
// has a string but no handler, 305 neither.
constexpr unsigned kClientCommand = 301;
constexpr unsigned kChildCommand = 302;
constexpr unsigned kOtherClientCommand = 303;
constexpr unsigned kUnhandledCommand = 304;
constexpr unsigned kBareCommand = 305;

inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class Child : public TWithResponses<Child, TWindow> {
public:
    using TWithResponses::TWithResponses;
    void CmChild() { Calls().push_back("child 302"); }

    static inline const TResponseTable<Child> Responses = {
        CommandEntry<kChildCommand, &Child::CmChild>(),
    };
};

class Client : public TWithResponses<Client, TWindow> {
public:
    explicit Client() : TWithResponses(nullptr), Inner(new Child(this)) {}
    void CmClient() { Calls().push_back("client 301"); }
    void CmOther() { Calls().push_back("client 303"); }
    // 303 can be carried out while the test lets it, and is checked while it says so.
    void CeOther(TCommandEnabler& enabler) {
        enabler.Enable(OtherEnabled);
        enabler.SetCheck(OtherChecked);
    }

    Child* Inner;
    bool OtherEnabled = true;
    bool OtherChecked = false;

    static inline const TResponseTable<Client> Responses = {
        CommandEntry<kClientCommand, &Client::CmClient>(),
        CommandEntry<kOtherClientCommand, &Client::CmOther>(),
        CommandEnableEntry<kOtherClientCommand, &Client::CeOther>(),
    };
};

class FrameFixture : public testing::Test {
protected:
    FrameFixture() {
        Calls().clear();
        for (const unsigned id : {kClientCommand, kChildCommand, kUnhandledCommand})
            WriteGlyph(id);
        script.Menus = {{"TESTMENU",
                         {{"&Test",
                           {{kClientCommand, "&Client..."},
                            {kChildCommand, "C&hild\tCtrl+H"},
                            {},
                            {kUnhandledCommand, "&Unhandled"},
                            {kBareCommand, "&Bare"},
                            {CM_EXIT, "E&xit"}}},
                          {"&More", {{kOtherClientCommand, "&Other\tCtrl+T"}}}}}};
        script.Strings = {{kClientCommand, "Client hint"},
                          {kChildCommand, "Child hint\nsecond line"},
                          {kUnhandledCommand, "Unhandled hint"},
                          {CM_EXIT, "Quit the test"}};
        for (const auto& [id, path] : glyphPaths)
            script.Bitmaps.push_back({id, path.c_str()});
    }

    // The frame with its bars, made but not shown: Show() makes it.
    void Build(bool track = true, TGadgetWindow::THintMode hints = TGadgetWindow::EnterHints) {
        count = new TTextGadget(0, TGadget::Recessed, TTextGadget::Left, 20);
        client = new Client();
        frame = new TDecoratedFrame(nullptr, "Test", client, track);
        frame->Attr = {0, 75, 50, 650, 450};
        status = new TStatusBar(frame, TGadget::Recessed);
        status->Insert(*count);
        tools = new TControlBar(frame, TGadgetWindow::Vertical);
        tools->Insert(*new TSeparatorGadget);
        for (const unsigned id : {kClientCommand, kChildCommand, kUnhandledCommand})
            tools->Insert(*new TButtonGadget(id, static_cast<int>(id)));
        tools->SetHintMode(hints);
        frame->Insert(*status, TDecoratedFrame::Bottom);
        frame->Insert(*tools, TDecoratedFrame::Left);
        app.SetMainWindow(frame);
        frame->AssignMenu("TESTMENU");
    }

    // Shown and active, so the keyboard focus can be in it.
    void Show() {
        ASSERT_TRUE(app.Start());
        QtWidgetsOf(*frame)->Outer()->activateWindow();
        app.RunUntilIdle();
    }

    TButtonGadget& ButtonOf(unsigned id) const {
        return *static_cast<TButtonGadget*>(tools->GadgetWithId(static_cast<int>(id)));
    }

    static QRect GeometryIn(const TWindow& window, const TWindow& frameWindow) {
        const QWidget* widget = QtWidgetsOf(window)->Outer();
        const QPoint topLeft = widget->mapTo(QtWidgetsOf(frameWindow)->Outer(), QPoint(0, 0));
        return {topLeft, widget->size()};
    }

    QTemporaryDir dir;
    std::vector<std::pair<unsigned, std::string>> glyphPaths;
    TResourceScript script;
    TModule module{script};
    TApplication app{nullptr, &module};
    Client* client = nullptr;
    TDecoratedFrame* frame = nullptr;
    TStatusBar* status = nullptr;
    TControlBar* tools = nullptr;
    TTextGadget* count = nullptr;

private:
    // A 20 x 20 glyph in the classic face colour with a dark square in its middle.
    void WriteGlyph(unsigned id) {
        QImage glyph(20, 20, QImage::Format_RGB32);
        glyph.fill(qRgb(192, 192, 192));
        for (int y = 5; y < 15; ++y)
            for (int x = 5; x < 15; ++x)
                glyph.setPixel(x, y, qRgb(0, 0, 128));
        const std::string path = dir.filePath(QString::number(id) + ".bmp").toStdString();
        ASSERT_TRUE(glyph.save(QString::fromStdString(path), "BMP"));
        glyphPaths.emplace_back(id, path);
    }
};

}  // namespace frame_test
