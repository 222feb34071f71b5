// TClipboard over Qt's clipboard, which keeps the text for as long as the program runs.
#include "platform/owl/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

bool TClipboard::SetText(std::string_view utf8) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
    return true;
}

std::string TClipboard::GetText() const {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text().toStdString() : std::string();
}
