// The ports of dialogs and their controls over DialogWidget, and of the Save As dialog over
// SaveFileWidget.
#include "platform/owl/backend/dialog_port.h"

#include "platform/owl/dialog.h"
#include "platform/owl/file_save_dialog.h"
#include "platform/owl/list_box.h"
#include "platform/owl/message_box_types.h"
#include "platform/owl/qt/dialog_widget.h"
#include "platform/owl/qt/qt_window.h"
#include "platform/owl/qt/save_file_widget.h"
#include "platform/owl/qt/text.h"

#include <QFile>
#include <QListWidget>
#include <QTimer>

namespace {

// A test, or the program, acts from inside the modal run, as a person would.
int RunModally(QDialog& dialog, const std::function<void()>& whenShown) {
    // The zero timer fires only once exec() runs its event loop, so whenShown finds the dialog
    // already up. The dialog is the timer's context: if it is destroyed first, the call is
    // dropped.
    if (whenShown)
        QTimer::singleShot(0, &dialog, whenShown);
    return dialog.exec();
}

class QtDialogPort : public QtPort<owl::DialogPort> {
public:
    QtDialogPort(owl::WindowEvents& events, DialogWidget* widget)
        : QtPort(events, widget, widget, nullptr), Widget(widget) {}

    TSize BaseUnits() const override { return Widget->BaseUnits(); }
    int RunModal(const std::function<void()>& whenShown) override {
        // Anything but Accepted counts as a cancel, so Qt's Rejected, 0, comes back as IdCancel,
        // 2.
        return RunModally(*Widget, whenShown) == QDialog::Accepted ? owl::IdOk : owl::IdCancel;
    }
    void End(int code) override { Widget->done(code); }

    // Null once Qt has deleted the dialog's widget, since the QPointer clears itself then.
    QWidget* Control(int id) const { return Widget ? Widget->Control(id) : nullptr; }

private:
    QPointer<DialogWidget> Widget;
};

// Serves controls of every class. List is null unless the widget is a QListWidget, and the list
// operations then report failure instead of acting.
class QtControlPort : public QtPort<owl::ControlPort> {
public:
    QtControlPort(owl::WindowEvents& events, QWidget* control)
        : QtPort(events, control, control, nullptr), List(qobject_cast<QListWidget*>(control)) {}

    int AddString(std::string_view text) override {
        if (!List)
            return owl::LbErr;
        List->addItem(FromCp1252(text));
        // The new line's index, which holds because the list is unsorted and addItem appends: the
        // fourth line gets 3.
        return List->count() - 1;
    }
    int SetSelIndex(int index) override {
        if (!List)
            return owl::LbErr;
        // With three lines the valid indexes are 0 to 2; -1 or 3 clears the selection.
        if (index < 0 || index >= List->count()) {
            List->clearSelection();
            return owl::LbErr;
        }
        List->setCurrentRow(index);
        return index;
    }
    std::optional<std::string> SelectedString() const override {
        // Asks for the selection and not the current item, because Qt keeps a current item even
        // after clearSelection().
        if (!List || List->selectedItems().isEmpty())
            return std::nullopt;
        return ToCp1252(List->selectedItems().front()->text());
    }
    int GetCount() const override { return List ? List->count() : owl::LbErr; }

private:
    QPointer<QListWidget> List;
};

// Paths leave in the file system's own encoding, not in cp1252 like the list's lines, so a name
// with characters outside cp1252 still reaches its file.
std::string FileSystemSpelling(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

class QtSaveDialogPort : public QtPort<owl::SaveDialogPort> {
public:
    QtSaveDialogPort(owl::WindowEvents& events, SaveFileWidget* widget)
        : QtPort(events, widget, widget, nullptr), Widget(widget) {}

    void Prepare(const TOpenSaveDialog::TData& settings, std::string_view title) override {
        Widget->Prepare(settings, FromCp1252(title));
    }
    bool RunModal(const std::function<void()>& whenShown) override {
        return RunModally(*Widget, whenShown) == QDialog::Accepted;
    }
    std::string ChosenPath() const override {
        // value(0) gives an empty string when no file is selected, where indexing an empty list
        // would be invalid.
        return FileSystemSpelling(Widget->selectedFiles().value(0));
    }
    int ChosenFilterIndex() const override {
        // indexOf counts from 0 and FilterIndex from 1, so the second filter gives 2; a filter
        // that is not in the list gives -1 + 1 = 0.
        return static_cast<int>(Widget->nameFilters().indexOf(Widget->selectedNameFilter())) + 1;
    }
    std::string ShownFolder() const override {
        return FileSystemSpelling(Widget->directory().absolutePath());
    }

private:
    SaveFileWidget* Widget;
};

}  // namespace

namespace owl {

std::unique_ptr<DialogPort> MakeDialogPort(TDialog& dialog, WindowEvents& events,
                                           const TDialogTemplate& dialogTemplate,
                                           const TModule* module, const TFont& font,
                                           WindowPort* owner) {
    auto* widget = new DialogWidget(dialog, dialogTemplate, module, font, ChildHostOf(owner));
    return std::make_unique<QtDialogPort>(events, widget);
}

std::unique_ptr<ControlPort> MakeControlPort(WindowEvents& events, int id, WindowPort* parent) {
    // The cast gives null for a null parent or one that is not a dialog's port, and no control is
    // looked up then.
    const auto* dialog = dynamic_cast<const QtDialogPort*>(parent);
    QWidget* control = dialog ? dialog->Control(id) : nullptr;
    // With no widget of that id, a hidden plain one takes its place, so the port has a widget to
    // work on. It is no QListWidget, so list calls on it give LB_ERR.
    if (!control) {
        control = new QWidget(ChildHostOf(parent));
        control->hide();
    }
    return std::make_unique<QtControlPort>(events, control);
}

std::unique_ptr<SaveDialogPort> MakeSaveDialogPort(TFileSaveDialog& dialog, WindowEvents& events,
                                                   WindowPort* owner) {
    auto* widget = new SaveFileWidget(dialog, ChildHostOf(owner));
    return std::make_unique<QtSaveDialogPort>(events, widget);
}

}  // namespace owl
