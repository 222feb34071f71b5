// The warning box that reports a failed file operation: titled "File Error", one OK button.
#pragma once

#include <string_view>

class TWindow;

// Owned by the window that ran the operation; the text is LastError or the operation's own,
// its paths in UTF-8 as the file system spells them.
void ShowFileError(TWindow& owner, std::string_view text);
