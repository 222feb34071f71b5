// The application object: builds the main window, runs the message loop until the main
// window closes, and shows message boxes.
#pragma once

#include "platform/owl/message_box_types.h"

#include <memory>
#include <string>
#include <string_view>

class TFrameWindow;
class TModule;
class TWindow;

namespace owl {
class ToolkitSession;
}  // namespace owl

class TApplication {
public:
    // One application object at a time; it sets the window system up if nothing has yet. The module
    // holds the program's resources (menus, strings, dialogs, images); it must outlive the object.
    explicit TApplication(const char* name = nullptr, TModule* module = nullptr);
    virtual ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    static TApplication* Current();
    // Whether what the program writes to standard error reaches a person: false where a
    // window program has no console, so that what it must say goes in a box.
    static bool StandardErrorIsSeen();
    TModule* GetModule() const { return Module; }

    // Start, then the message loop until the main window is closed; the exit status.
    int Run();

    // InitMainWindow, then makes and shows the main window. Run's first step, and the way
    // tests build the program's windows without running the loop.
    bool Start();
    // Handles every message that is waiting, and those that it causes, then returns.
    void RunUntilIdle();
    // Ends Run's message loop once the message being handled is done.
    void EndMessageLoop(int status = 0);

    // Takes ownership of the frame.
    void SetMainWindow(TFrameWindow* window);
    TFrameWindow* GetMainWindow() const { return MainWindow.get(); }

    // A modal box owned by the window, its text and caption in UTF-8 (a path as the file system
    // spells it); returns the IDxxx code of the button pressed.
    int MessageBox(const TWindow* owner, std::string_view text, std::string_view caption,
                   unsigned type = owl::MbOk) const;

    // The end of a command's route, for a command that no window answers: Exit only.
    bool HandlesCommand(unsigned id) const;
    void EvCommand(unsigned id);

    // What the program does when it has nothing else to do: tells the main window, which
    // enables the commands of its bars.
    void IdleAction();

    // Asked when the main window is about to close, before anything goes; false keeps it
    // open. The place for what a program keeps of its windows.
    virtual bool CanClose() { return true; }

protected:
    // Called once by Start before any window exists; sets the main window.
    virtual void InitMainWindow();
    // Asks the main window to close, as its close box does.
    void CmExit();

private:
    TApplication* Previous;
    std::string Name;
    TModule* Module;
    std::unique_ptr<owl::ToolkitSession> OwnToolkit;
    std::unique_ptr<TFrameWindow> MainWindow;
};
