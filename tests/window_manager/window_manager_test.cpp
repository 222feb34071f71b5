// The program's windows as a window manager (openbox, on a virtual X server) sees them, asked of
// the X server: the frame's outer rectangle, the dialogs' type, owner and functions, and the
// focus back on the view when a dialog is closed from the keyboard.
#include "platform/owl/dialog.h"
#include "platform/owl/qt/qt_window.h"
#include "platform/owl/testing/dialog_responder.h"
#include "platform/owl/testing/run_messages.h"
#include "res/resource_ids.h"
#include "tests/ui/program_fixture.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <regex>
#include <sstream>
#include <string>

namespace {

// What the command prints.
std::string Output(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            text.append(buffer, n);
        pclose(pipe);
    }
    return text;
}

std::string IdOf(const QWidget& window) {
    return std::to_string(window.winId());
}

// The numbers after "name" in what xprop or xwininfo prints, e.g. "_NET_FRAME_EXTENTS = 1, 1".
std::vector<long> NumbersAfter(const std::string& text, const std::string& name) {
    std::vector<long> numbers;
    const std::size_t at = text.find(name);
    if (at == std::string::npos)
        return numbers;
    std::istringstream line(text.substr(at + name.size(), text.find('\n', at) - at - name.size()));
    for (std::string word; line >> word;) {
        try {
            numbers.push_back(std::stol(word, nullptr, 0));
        } catch (const std::exception&) {
        }
    }
    return numbers;
}

// Motif's bits in _MOTIF_WM_HINTS: functions, then decorations.
constexpr long kFunctionResize = 0x2, kFunctionMinimize = 0x8, kFunctionMaximize = 0x10,
               kFunctionClose = 0x20;
constexpr long kDecorationMinimize = 0x20, kDecorationMaximize = 0x40;

class WindowManagerTest : public ProgramTest {
protected:
    QWidget& FrameWidget() const { return *QtWidgetsOf(Frame())->Outer(); }
    QWidget* ViewWidget() const { return QtWidgetsOf(View())->Client(); }

    // Started, and framed by the window manager.
    void StartFramed() {
        StartProgram();
        ASSERT_TRUE(RunMessagesUntil(
            [&] { return FrameWidget().frameGeometry().size() != FrameWidget().size(); }, 5000))
            << "the window manager framed the window";
        RunMessagesFor(300);  // what the framing brings settles
    }

    // The dialog's window as the X server has it, then closed by the keys typed on the
    // keyboard; the properties xprop printed.
    std::string PropertiesThenClose(unsigned command, const std::string& keys) {
        std::string properties;
        DialogResponder responder([&](TDialog& dialog) {
            QWidget& shown = *QtWidgetsOf(dialog)->Outer();
            EXPECT_TRUE(RunMessagesUntil([&] { return shown.isActiveWindow(); }, 5000));
            properties = Output("xprop -id " + IdOf(shown));
            Output("xdotool key " + keys);
            EXPECT_TRUE(RunMessagesUntil([&] { return !shown.isVisible(); }, 5000))
                << keys << " closes it";
        });
        View().SendMessage(owl::WmCommand, command);
        EXPECT_EQ(responder.Dialogs().size(), 1u);
        return properties;
    }
};

TEST_F(WindowManagerTest, FramesOuterRectangleIsAt75And50Of650By450) {
    StartFramed();
    const std::string id = IdOf(FrameWidget());
    const std::vector<long> extents = NumbersAfter(
        Output("xprop -id " + id + " _NET_FRAME_EXTENTS"), "_NET_FRAME_EXTENTS(CARDINAL) =");
    ASSERT_EQ(extents.size(), 4u) << "left, right, top, bottom";
    const std::string window = Output("xwininfo -id " + id);
    const long x = NumbersAfter(window, "Absolute upper-left X:").at(0);
    const long y = NumbersAfter(window, "Absolute upper-left Y:").at(0);
    const long width = NumbersAfter(window, "Width:").at(0);
    const long height = NumbersAfter(window, "Height:").at(0);
    EXPECT_EQ(x - extents[0], 75);
    EXPECT_EQ(y - extents[2], 50);
    EXPECT_EQ(width + extents[0] + extents[1], 650);
    EXPECT_EQ(height + extents[2] + extents[3], 450);
}

// Modal dialogs of the frame, fixed in size, that offer to be moved and closed only; closed from
// the keyboard, they give the view the keyboard again.
TEST_F(WindowManagerTest, AboutAndChooserAreDialogsThatGiveTheFocusBack) {
    StartFramed();
    ASSERT_TRUE(
        RunMessagesUntil([&] { return QApplication::focusWidget() == ViewWidget(); }, 5000));
    // Escape is the dialog's, Alt+F4 the window manager's close.
    for (const auto& [command, keys] : {std::pair{CM_ABOUT, "Escape"},
                                        {CM_OPEN, "Escape"},
                                        {CM_ABOUT, "alt+F4"},
                                        {CM_OPEN, "alt+F4"}}) {
        const std::string properties = PropertiesThenClose(command, keys);
        EXPECT_TRUE(std::regex_search(properties, std::regex("_NET_WM_WINDOW_TYPE\\(ATOM\\) = "
                                                             "_NET_WM_WINDOW_TYPE_DIALOG")))
            << properties;
        EXPECT_EQ(NumbersAfter(properties, "WM_TRANSIENT_FOR(WINDOW): window id #"),
                  std::vector<long>{static_cast<long>(FrameWidget().winId())});
        EXPECT_NE(properties.find("_NET_WM_STATE_MODAL"), std::string::npos);
        const std::vector<long> motif =
            NumbersAfter(properties, "_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) =");
        ASSERT_GE(motif.size(), 3u) << properties;
        EXPECT_EQ(motif[1] & (kFunctionMinimize | kFunctionMaximize), 0) << command;
        EXPECT_NE(motif[1] & kFunctionClose, 0) << command;
        EXPECT_EQ(motif[2] & (kDecorationMinimize | kDecorationMaximize), 0) << command;
        EXPECT_EQ(NumbersAfter(properties, "program specified minimum size:"),
                  NumbersAfter(properties, "program specified maximum size:"))
            << "fixed in size";
        // What the window manager lets the user do with it.
        const std::string actions = properties.substr(properties.find("_NET_WM_ALLOWED_ACTIONS"));
        const std::string allowed = actions.substr(0, actions.find('\n'));
        EXPECT_NE(allowed.find("_NET_WM_ACTION_CLOSE"), std::string::npos) << allowed;
        EXPECT_EQ(allowed.find("_NET_WM_ACTION_MAXIMIZE"), std::string::npos) << allowed;
        EXPECT_EQ(allowed.find("_NET_WM_ACTION_RESIZE"), std::string::npos) << allowed;
        (void)kFunctionResize;
        EXPECT_TRUE(
            RunMessagesUntil([&] { return QApplication::focusWidget() == ViewWidget(); }, 5000))
            << command << " " << keys << ": the view has the keyboard again";
    }
}

}  // namespace
