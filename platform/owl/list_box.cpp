// TListBox over its control's port.
#include "platform/owl/list_box.h"

#include "platform/owl/backend/dialog_port.h"

#include <algorithm>
#include <cstring>

// Every operation asks for the control's port anew and gives LB_ERR when there is none, so a
// caller may use the list before its window exists; otherwise the port does the work.
int TListBox::AddString(const char* text) {
    owl::ControlPort* list = GetControlPort();
    return list && text ? list->AddString(text) : owl::LbErr;
}

int TListBox::SetSelIndex(int index) {
    owl::ControlPort* list = GetControlPort();
    return list ? list->SetSelIndex(index) : owl::LbErr;
}

int TListBox::GetSelString(char* text, int maxChars) const {
    const owl::ControlPort* list = GetControlPort();
    if (!list || !text || maxChars < 0)
        return owl::LbErr;
    const std::optional<std::string> line = list->SelectedString();
    if (!line)
        return owl::LbErr;
    // The limit leaves out the closing zero: with maxChars 4 a line "Report" gives "Repo", a zero
    // in text[4] and the result 4.
    const std::size_t count = std::min(line->size(), static_cast<std::size_t>(maxChars));
    std::memcpy(text, line->data(), count);
    text[count] = '\0';
    return static_cast<int>(count);
}

int TListBox::GetCount() const {
    const owl::ControlPort* list = GetControlPort();
    return list ? list->GetCount() : owl::LbErr;
}
