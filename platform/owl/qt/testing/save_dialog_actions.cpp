// The person's actions on Qt's file dialog, through its buttons and fields.
#include "platform/owl/testing/save_dialog_actions.h"

#include "platform/owl/file_save_dialog.h"
#include "platform/owl/qt/qt_window.h"
#include "platform/owl/qt/save_file_widget.h"
#include "platform/owl/qt/text.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Drives an open save dialog and reads back what it shows, by way of the SaveFileWidget that is
// the dialog's outer widget. Each call looks the widget up afresh, so nothing is kept between
// calls. When the dialog has no window, actions do nothing and queries return false or empty
// results. File and folder names cross in the file system's encoding, while filters and the suffix
// cross in code page 1252.
SaveFileWidget* WidgetOf(const TFileSaveDialog& dialog) {
    return dialog.IsWindow() ? static_cast<SaveFileWidget*>(QtWidgetsOf(dialog)->Outer()) : nullptr;
}

// The name field and buttons of Qt's own dialog, by the names it gives them.
QLineEdit* NameField(const TFileSaveDialog& dialog) {
    const SaveFileWidget* widget = WidgetOf(dialog);
    return widget ? widget->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
}

void Press(TFileSaveDialog& dialog, QDialogButtonBox::StandardButton which) {
    const SaveFileWidget* widget = WidgetOf(dialog);
    // Found by type alone, with the search going down through nested children.
    const auto* buttons = widget ? widget->findChild<QDialogButtonBox*>() : nullptr;
    if (QPushButton* button = buttons ? buttons->button(which) : nullptr)
        button->click();  // does nothing while the button is disabled, as for a person
}

// Counterpart of the decodeName calls in TypeFileName and GoToFolder, so a name typed in and read
// back keeps its bytes where the encoding can hold them.
std::string FileSystemSpelling(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

}  // namespace

void TypeFileName(TFileSaveDialog& dialog, const std::string& name) {
    if (QLineEdit* field = NameField(dialog)) {
        field->setFocus();
        // Replaces whatever the field held rather than adding to it.
        field->setText(QFile::decodeName(name.c_str()));
    }
}

// Sets the directory on the dialog itself; the name field is not used to get there.
void GoToFolder(TFileSaveDialog& dialog, const std::string& folder) {
    if (SaveFileWidget* widget = WidgetOf(dialog))
        widget->setDirectory(QFile::decodeName(folder.c_str()));
}

void ChooseFileType(TFileSaveDialog& dialog, const std::string& shownName) {
    if (SaveFileWidget* widget = WidgetOf(dialog))
        widget->selectNameFilter(FromCp1252(shownName));
}

void PressSave(TFileSaveDialog& dialog) {
    Press(dialog, QDialogButtonBox::Save);
}

void PressCancel(TFileSaveDialog& dialog) {
    Press(dialog, QDialogButtonBox::Cancel);
}

// Goes through the widget's close event instead of the Cancel button, so the two ways out can be
// exercised separately.
void ClickCloseBox(TFileSaveDialog& dialog) {
    if (SaveFileWidget* widget = WidgetOf(dialog))
        widget->close();
}

// False both for a dialog without a window and for one whose widget exists but is hidden.
bool IsShown(const TFileSaveDialog& dialog) {
    const SaveFileWidget* widget = WidgetOf(dialog);
    return widget && widget->isVisible();
}

// The text as it stands in the field, not a resolved path.
std::string ShownFileName(const TFileSaveDialog& dialog) {
    const QLineEdit* field = NameField(dialog);
    return field ? FileSystemSpelling(field->text()) : std::string();
}

std::string ShownDirectory(const TFileSaveDialog& dialog) {
    const SaveFileWidget* widget = WidgetOf(dialog);
    return widget ? FileSystemSpelling(widget->directory().absolutePath()) : std::string();
}

std::vector<std::string> ShownFilters(const TFileSaveDialog& dialog) {
    std::vector<std::string> filters;
    if (const SaveFileWidget* widget = WidgetOf(dialog)) {
        for (const QString& filter : widget->nameFilters())
            filters.push_back(ToCp1252(filter));
    }
    return filters;
}

std::string SelectedFilter(const TFileSaveDialog& dialog) {
    const SaveFileWidget* widget = WidgetOf(dialog);
    return widget ? ToCp1252(widget->selectedNameFilter()) : std::string();
}

std::string DefaultSuffix(const TFileSaveDialog& dialog) {
    const SaveFileWidget* widget = WidgetOf(dialog);
    return widget ? ToCp1252(widget->defaultSuffix()) : std::string();
}
