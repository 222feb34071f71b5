// The clipboard's text as Qt's clipboard holds it.
#include "platform/owl/testing/clipboard_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

std::string ClipboardText() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text().toStdString() : std::string();
}
