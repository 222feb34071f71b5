// TDialog: the template looked up, the window built from it, the modal run and its end.
#include "platform/owl/dialog.h"

#include "platform/owl/application.h"
#include "platform/owl/backend/dialog_port.h"
#include "platform/owl/control_styles.h"
#include "platform/owl/dc.h"
#include "platform/owl/dialog_units.h"
#include "platform/owl/font.h"
#include "platform/owl/message_box_types.h"
#include "platform/owl/modal_answers.h"
#include "platform/owl/module.h"
#include "platform/owl/mul_div.h"
#include "platform/owl/resource_script.h"
#include "platform/owl/screen_dc.h"

namespace {

constexpr int kNotShown = -1;

TModule* ModuleFor(TModule* given) {
    if (given)
        return given;
    const TApplication* application = TApplication::Current();
    return application ? application->GetModule() : nullptr;
}

// The template's font at its point size on the screen; the system's font without DS_SETFONT.
std::unique_ptr<TFont> FontOf(const TDialogTemplate& dialogTemplate) {
    if (!(dialogTemplate.Style & owl::DsSetFont) || !dialogTemplate.FontName)
        return std::make_unique<TFont>("", 0);
    const int height =
        -owl::MulDiv(dialogTemplate.FontPoints, TScreenDC().GetDeviceCaps(owl::LogPixelsY), 72);
    return std::make_unique<TFont>(dialogTemplate.FontName, height, 0, 0, 0, owl::FwNormal,
                                   owl::VariablePitch | owl::FfSwiss);
}

TWindow* TopLevelOf(TWindow* window) {
    while (window && window->GetParent())
        window = window->GetParent();
    return window;
}

// The deepest window of the tree that holds the keyboard focus; null when none does.
TWindow* FocusHolderIn(TWindow* root) {
    if (!root || !root->IsWindow() || !root->GetPort()->HasFocus())
        return nullptr;
    TWindow* holder = root;
    for (bool deeper = true; deeper;) {
        deeper = false;
        for (TWindow* child : holder->GetChildren()) {
            if (child->IsWindow() && child->GetPort()->HasFocus()) {
                holder = child;
                deeper = true;
                break;
            }
        }
    }
    return holder;
}

bool IsInTree(const TWindow* root, const TWindow* window) {
    if (root == window)
        return true;
    for (const TWindow* child : root->GetChildren()) {
        if (IsInTree(child, window))
            return true;
    }
    return false;
}

}  // namespace

const TResponseTable<TDialog> TDialog::Responses = {
    CommandEntry<owl::IdOk, &TDialog::CmOk>(),
    CommandEntry<owl::IdCancel, &TDialog::CmCancel>(),
    EvCloseEntry<&TDialog::EvClose>(),
};

TDialog::TDialog(TWindow* parent, TResId resId, TModule* module)
    : TWithResponses(parent, nullptr), Module(ModuleFor(module)),
      Template(Module ? Module->FindDialog(resId) : nullptr) {
    if (Template && Template->Caption)
        SetCaption(Template->Caption);
}

TDialog::~TDialog() = default;

std::unique_ptr<owl::WindowPort> TDialog::MakePort(owl::WindowPort* parent) {
    Font = FontOf(*Template);
    return owl::MakeDialogPort(*this, Events(), *Template, Module, *Font, parent);
}

owl::DialogPort* TDialog::GetDialogPort() const {
    return IsWindow() ? static_cast<owl::DialogPort*>(GetPort()) : nullptr;
}

int TDialog::Execute() {
    if (!Template)
        return kNotShown;
    EndCode.reset();
    // The keyboard goes back where it was once the dialog is gone, whatever the window
    // manager activates then.
    TWindow* const owner = TopLevelOf(GetParent());
    TWindow* const focused = FocusHolderIn(owner);
    if (!Create())
        return kNotShown;
    if (!EndCode) {
        // Whoever answers acts from inside the modal run, as a person does.
        const int code = GetDialogPort()->RunModal([this] { owl::DialogShown(*this); });
        if (!EndCode)
            EndCode = code;
    }
    // The window goes with the run, so another run sets the dialog up afresh.
    DestroyPort();
    if (focused && IsInTree(owner, focused) && focused->IsWindow())
        focused->GetPort()->SetFocus();
    owl::DialogEnded(*this, *EndCode);
    return *EndCode;
}

void TDialog::CloseWindow(int retValue) {
    EndCode = retValue;
    if (IsWindow())
        GetDialogPort()->End(retValue);
}

void TDialog::CmOk() {
    CloseWindow(owl::IdOk);
}

void TDialog::CmCancel() {
    CloseWindow(owl::IdCancel);
}

void TDialog::EvClose() {
    SendMessage(owl::WmCommand, owl::IdCancel);
}

void TDialog::MapDialogRect(TRect& rect) const {
    if (IsWindow())
        rect = DialogUnitsToPixels(rect, GetDialogPort()->BaseUnits());
}
