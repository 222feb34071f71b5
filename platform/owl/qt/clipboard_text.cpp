// The clipboard over Qt's, which keeps the text for as long as the program runs.
#include "platform/owl/backend/toolkit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

namespace owl {

bool SetClipboardText(std::string_view utf8) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    return true;
}

}  // namespace owl
