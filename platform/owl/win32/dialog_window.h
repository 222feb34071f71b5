// The Win32 side of a dialog: a window the dialog manager makes from the template in memory,
// its procedure handing the framework its commands, and the modal run with the owner disabled.
#pragma once

#include "platform/owl/backend/dialog_port.h"
#include "platform/owl/win32/win32_port.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

// Whether the control is of the system's list box class.
bool IsListBoxControl(HWND control);

class DialogWindow final : public Win32Port<owl::DialogPort, WindowHandle> {
public:
    // Made hidden; null Handle() when the dialog manager refused the template.
    DialogWindow(owl::WindowEvents& events, const TDialogTemplate& dialogTemplate, HWND owner);
    ~DialogWindow() override;

    HWND Handle() const override { return Window; }
    TSize BaseUnits() const override;
    int RunModal(const std::function<void()>& whenShown) override;
    void End(int code) override;

    // The control with the id, the first if several share it; null when there is none.
    HWND Control(int id) const;
    // Every control, in template order.
    const std::vector<HWND>& Controls() const { return ControlWindows; }
    // False once the dialog's window, and with it every control, is gone.
    std::shared_ptr<const bool> Alive() const { return Living; }

    // From the dialog procedure: true when the message was handled here, with its result.
    bool Receive(unsigned msg, TParam1 param1, TParam2 param2);
    void Attach(HWND window);
    void Detach();

private:
    void EnableOwner();

    owl::WindowEvents& Events;
    HWND Window = nullptr;
    std::vector<HWND> ControlWindows;
    std::shared_ptr<bool> Living = std::make_shared<bool>(false);
    std::function<void()> WhenShown;
    HWND DisabledOwner = nullptr;
    bool Running = false;
    int Result = 0;
};
