// The folder chooser over QFileDialog, which is the system's own dialog where there is one.
#include "platform/owl/backend/folder_chooser.h"

#include "platform/owl/qt/qt_window.h"
#include "platform/owl/qt/text.h"

#include <QFile>
#include <QFileDialog>

namespace owl {

std::optional<std::string> ChooseFolder(const WindowPort* owner, std::string_view title,
                                        const std::string& startFolder) {
    const QtWidgets* widgets = QtWidgetsOf(owner);
    QWidget* parent = widgets && widgets->Outer() ? widgets->Outer()->window() : nullptr;
    const QString chosen = QFileDialog::getExistingDirectory(
        parent, FromCp1252(title), QFile::decodeName(QByteArray::fromStdString(startFolder)));
    if (chosen.isEmpty())
        return std::nullopt;
    return QFile::encodeName(chosen).toStdString();
}

}  // namespace owl
