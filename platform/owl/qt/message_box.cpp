// Button sets and icons of the message-box types, and the codes the buttons return.
#include "platform/owl/backend/toolkit.h"
#include "platform/owl/message_box_types.h"
#include "platform/owl/qt/qt_window.h"
#include "platform/owl/qt/text.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTextBoundaryFinder>

#include <utility>
#include <vector>

namespace {

// Shows a modal message box and returns the code of the button that closed it. The bits of the
// type choose a list of buttons, each paired with its code, and an icon. The text gets word
// joiners before it reaches the dialog, so that it wraps only at blanks. After the dialog closes,
// the clicked button is looked up in the same list to find its code.
constexpr char16_t kWordJoiner = u'\u2060';

using Button = std::pair<QMessageBox::StandardButton, int>;

std::vector<Button> ButtonsOf(unsigned type) {
    switch (type & owl::MbTypeMask) {
    case owl::MbOkCancel:
        return {{QMessageBox::Ok, owl::IdOk}, {QMessageBox::Cancel, owl::IdCancel}};
    case owl::MbAbortRetryIgnore:
        return {{QMessageBox::Abort, owl::IdAbort},
                {QMessageBox::Retry, owl::IdRetry},
                {QMessageBox::Ignore, owl::IdIgnore}};
    case owl::MbYesNoCancel:
        return {{QMessageBox::Yes, owl::IdYes},
                {QMessageBox::No, owl::IdNo},
                {QMessageBox::Cancel, owl::IdCancel}};
    case owl::MbYesNo:
        return {{QMessageBox::Yes, owl::IdYes}, {QMessageBox::No, owl::IdNo}};
    case owl::MbRetryCancel:
        return {{QMessageBox::Retry, owl::IdRetry}, {QMessageBox::Cancel, owl::IdCancel}};
    // An unlisted button set gets the single OK too, so the list is never empty and its front()
    // can be relied on.
    default:
        return {{QMessageBox::Ok, owl::IdOk}};
    }
}

QMessageBox::Icon IconOf(unsigned type) {
    switch (type & owl::MbIconMask) {
    case owl::MbIconHand:
        return QMessageBox::Critical;
    case owl::MbIconQuestion:
        return QMessageBox::Question;
    case owl::MbIconExclamation:
        return QMessageBox::Warning;
    case owl::MbIconAsterisk:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Qt wraps a long text wherever the line-breaking rules allow, also inside a path or a pattern
// such as "(.\DKSAVE*.??V)". A word joiner at every other opportunity leaves it only the
// blanks; the joiners show nothing.
QString BreakableAtBlanksOnly(const QString& text) {
    QString result;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype from = 0;
    // For "a-b c" the boundaries are 2 and 4. At 2 the character before is "-", so "a-" and a
    // joiner are added; 4 follows a blank and is passed over. The rest from 2, "b c", is added at
    // the end.
    for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < text.size();
         at = breaks.toNextBoundary()) {
        // `from` stays where it is, so the piece up to this blank is copied with the next one.
        // Line feeds count as space too, and keep their break.
        if (text[at - 1].isSpace())
            continue;
        result += text.mid(from, at - from) + QChar(kWordJoiner);
        from = at;
    }
    return result + text.mid(from);
}

}  // namespace

int owl::ShowMessageBox(const WindowPort* owner, std::string_view text, std::string_view caption,
                        unsigned type) {
    const QtWidgets* widgets = QtWidgetsOf(owner);
    QWidget* parent = widgets && widgets->Outer() ? widgets->Outer()->window() : nullptr;
    QMessageBox dialog(IconOf(type), FromText(caption, owl::TextCoding::Utf8),
                       BreakableAtBlanksOnly(FromText(text, owl::TextCoding::Utf8)),
                       QMessageBox::NoButton, parent);
    const std::vector<Button> buttons = ButtonsOf(type);
    for (const auto& [standard, code] : buttons)
        dialog.addButton(standard);
    // The first button of each list is the one that Enter presses.
    dialog.setDefaultButton(buttons.front().first);
    // Sets of several buttons without a Cancel are left to QMessageBox's own choice of escape
    // button.
    if (buttons.size() == 1)
        dialog.setEscapeButton(buttons.front().first);
    else if (dialog.button(QMessageBox::Cancel))
        dialog.setEscapeButton(QMessageBox::Cancel);
    dialog.exec();
    const auto* clicked = dialog.clickedButton();
    for (const auto& [standard, code] : buttons) {
        if (clicked == dialog.button(standard))
            return code;
    }
    // Reached when no listed button was clicked: a box with one button still answers with that
    // button's code, a larger one with IdCancel, even if it shows no Cancel.
    return buttons.size() == 1 ? buttons.front().second : owl::IdCancel;
}
