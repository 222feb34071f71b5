// TListBox over the QListWidget of its dialog's template.
#include "platform/owl/list_box.h"

#include "platform/owl/qt/text.h"
#include "platform/owl/qt/window_handle.h"

#include <QListWidget>

#include <algorithm>
#include <cstring>

namespace {

QListWidget* ListOf(const TWindow& window) {
    return window.IsWindow() ? qobject_cast<QListWidget*>(window.Handle()->Outer()) : nullptr;
}

}  // namespace

int TListBox::AddString(const char* text) {
    QListWidget* list = ListOf(*this);
    if (!list || !text)
        return LB_ERR;
    list->addItem(FromCp1252(text));
    return list->count() - 1;
}

int TListBox::SetSelIndex(int index) {
    QListWidget* list = ListOf(*this);
    if (!list)
        return LB_ERR;
    if (index < 0 || index >= list->count()) {
        list->clearSelection();
        return LB_ERR;
    }
    list->setCurrentRow(index);
    return index;
}

int TListBox::GetSelString(char* text, int maxChars) const {
    const QListWidget* list = ListOf(*this);
    if (!list || !text || maxChars < 0)
        return LB_ERR;
    const QList<QListWidgetItem*> selected = list->selectedItems();
    if (selected.isEmpty())
        return LB_ERR;
    const std::string line = ToCp1252(selected.front()->text());
    const std::size_t count = std::min(line.size(), static_cast<std::size_t>(maxChars));
    std::memcpy(text, line.data(), count);
    text[count] = '\0';
    return static_cast<int>(count);
}

int TListBox::GetCount() const {
    const QListWidget* list = ListOf(*this);
    return list ? list->count() : LB_ERR;
}
