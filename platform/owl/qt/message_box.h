// The real message box: a QMessageBox with the buttons and icon of a Win32 message-box type.
#pragma once

struct MessageBoxRecord;
class QWidget;

// Modal; returns the IDxxx code of the button pressed. Escape and the close box give the
// box's Cancel, or its only button.
int ShowMessageBox(QWidget* parent, const MessageBoxRecord& box);
