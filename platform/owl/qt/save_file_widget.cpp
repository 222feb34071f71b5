// The Save As dialog over QFileDialog.
#include "platform/owl/qt/save_file_widget.h"

#include "platform/owl/file_dialog_flags.h"
#include "platform/owl/message_box_types.h"
#include "platform/owl/modal_answers.h"
#include "platform/owl/qt/text.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <string_view>

namespace {

// "Name|pattern|Name|pattern|" as Qt's filters, "Name (pattern pattern)". A name that already
// ends with its patterns in brackets is taken as it is.
QStringList FiltersOf(std::string_view filter) {
    QStringList parts = FromCp1252(filter).split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& name = parts[i];
        const QString patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts).join(u' ');
        const QString bracketed = " (" + patterns + ")";
        filters.append(name.endsWith(bracketed.trimmed()) ? name : name + bracketed);
    }
    return filters;
}

}  // namespace

SaveFileWidget::SaveFileWidget(TWindow& window, QWidget* owner)
    : QFileDialog(owner), Window(window) {
    // Qt's own dialog everywhere, so that every platform asks the same way and a test can
    // answer it; the question before replacing a file is ours.
    setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
}

void SaveFileWidget::Prepare(const TOpenSaveDialog::TData& settings, const QString& title) {
    setWindowTitle(title);
    AskBeforeReplacing = (settings.Flags & owl::OfnOverwritePrompt) != 0;
    const QStringList filters = FiltersOf(settings.Filter);
    setNameFilters(filters);
    if (!filters.isEmpty())
        selectNameFilter(filters[std::clamp(settings.FilterIndex, 1, int(filters.size())) - 1]);
    setDirectory(settings.InitialDir.empty() ? QDir::currentPath()
                                             : QFile::decodeName(settings.InitialDir.c_str()));
    setDefaultSuffix(FromCp1252(settings.DefExt));
    selectFile(QFile::decodeName(settings.FileName.c_str()));
}

void SaveFileWidget::accept() {
    const QStringList files = selectedFiles();
    const QFileInfo chosen(files.value(0));
    if (AskBeforeReplacing && !files.isEmpty() && chosen.exists() && !chosen.isDir()) {
        const std::string question =
            ToUtf8(chosen.fileName()) + " already exists.\nDo you want to replace it?";
        if (owl::AnswerMessageBox(&Window, question, ToUtf8(windowTitle()),
                                  owl::MbYesNo | owl::MbIconWarning) != owl::IdYes)
            return;
    }
    QFileDialog::accept();
}
