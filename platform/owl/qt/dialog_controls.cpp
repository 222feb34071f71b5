// Each control class with the style bits the program's templates use.
#include "platform/owl/qt/dialog_controls.h"

#include "platform/owl/control_styles.h"
#include "platform/owl/module.h"
#include "platform/owl/qt/dialog_units.h"
#include "platform/owl/qt/image_port.h"
#include "platform/owl/qt/qt_canvas.h"
#include "platform/owl/qt/text.h"
#include "platform/owl/resource_script.h"
#include "platform/owl/window_styles.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

// A push button whose text can sit at the bottom of its face (BS_BOTTOM).
class DialogButton : public QPushButton {
public:
    DialogButton(const QString& text, bool textAtBottom, QWidget* parent)
        : QPushButton(text, parent), TextAtBottom(textAtBottom) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        if (!TextAtBottom) {
            QPushButton::paintEvent(event);
            return;
        }
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString label = option.text;
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        const QRect face = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        painter.drawItemText(face, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextShowMnemonic,
                             palette(), isEnabled(), label, QPalette::ButtonText);
    }

private:
    bool TextAtBottom;
};

QWidget* MakeButton(const TDialogItem& item, QWidget* dialog) {
    auto* button = new DialogButton(FromCp1252(item.Text ? item.Text : ""),
                                    (item.Style & owl::BsBottom) == owl::BsBottom, dialog);
    // Return is the dialog's to answer (see DialogWidget), not the focused button's.
    button->setAutoDefault(false);
    button->setDefault((item.Style & owl::BsTypeMask) == owl::BsDefPushButton);
    return button;
}

// The bitmap at its own size, never scaled (PlaceOf fits the control to it).
QLabel* MakePicture(const TDialogItem& item, const TModule* module, QWidget* dialog) {
    auto* picture = new QLabel(dialog);
    if (module && item.Text)
        picture->setPixmap(LoadPixmap(module->BitmapPath(item.Text)));
    picture->setAlignment((item.Style & owl::SsCenterImage) ? Qt::AlignCenter
                                                            : Qt::AlignLeft | Qt::AlignTop);
    return picture;
}

QLabel* MakeText(const TDialogItem& item, QWidget* dialog) {
    auto* text = new QLabel(FromCp1252(item.Text ? item.Text : ""), dialog);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setAlignment(
        ((item.Style & owl::SsTypeMask) == owl::SsCenter ? Qt::AlignHCenter : Qt::AlignLeft) |
        Qt::AlignTop);
    return text;
}

QWidget* MakeStatic(const TDialogItem& item, const TModule* module, QWidget* dialog) {
    QLabel* control = (item.Style & owl::SsTypeMask) == owl::SsBitmap
                          ? MakePicture(item, module, dialog)
                          : MakeText(item, dialog);
    if (item.Style & owl::SsSunken)
        control->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return control;
}

// Unsorted, one line selected at most; the lines keep the order they are added in. A line is
// shown whole, never shortened: one wider than the list scrolls sideways with WS_HSCROLL.
QWidget* MakeListBox(const TDialogItem& item, QWidget* dialog) {
    auto* list = new QListWidget(dialog);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSortingEnabled(false);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setTextElideMode(Qt::ElideNone);
    list->setHorizontalScrollBarPolicy((item.Style & owl::WsHScroll) ? Qt::ScrollBarAsNeeded
                                                                     : Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy((item.Style & owl::WsVScroll) ? Qt::ScrollBarAsNeeded
                                                                   : Qt::ScrollBarAlwaysOff);
    if (!(item.Style & owl::WsBorder))
        list->setFrameStyle(QFrame::NoFrame);
    return list;
}

// A picture's control takes its bitmap's size with the edge around it, so the bitmap shows
// whole and nothing else shows beside it: around the centre of the template's place with
// SS_CENTERIMAGE, else from its top-left corner. Other controls take the place as it is.
QRect PlaceOf(const QWidget& control, const TDialogItem& item, const TRect& place) {
    const auto* picture = qobject_cast<const QLabel*>(&control);
    if (!picture || picture->pixmap().isNull())
        return QtRect(place);
    const int edge = 2 * picture->frameWidth();
    const QSize size = picture->pixmap().size() + QSize(edge, edge);
    if (!(item.Style & owl::SsCenterImage))
        return {QPoint(place.left, place.top), size};
    QRect centred(QPoint(0, 0), size);
    centred.moveCenter(QtRect(place).center());
    return centred;
}

}  // namespace

QWidget* MakeDialogControl(const TDialogItem& item, const TModule* module, const TSize& baseUnits,
                           QWidget* dialog) {
    QWidget* control = nullptr;
    switch (item.Class) {
    case TControlClass::Button:
        control = MakeButton(item, dialog);
        break;
    case TControlClass::Static:
        control = MakeStatic(item, module, dialog);
        break;
    case TControlClass::ListBox:
        control = MakeListBox(item, dialog);
        break;
    }
    const TRect place =
        DialogUnitsToPixels({item.X, item.Y, item.X + item.W, item.Y + item.H}, baseUnits);
    control->setGeometry(PlaceOf(*control, item, place));
    // Without WS_TABSTOP a control takes the focus only when clicked.
    control->setFocusPolicy((item.Style & owl::WsTabStop) ? Qt::StrongFocus : Qt::ClickFocus);
    if (item.Class == TControlClass::Static)
        control->setFocusPolicy(Qt::NoFocus);
    control->setVisible((item.Style & owl::WsVisible) != 0);
    return control;
}
