// The system clipboard, as text that other programs paste.
#pragma once

#include <string_view>

class TWindow;

class TClipboard {
public:
    // The window on whose behalf the clipboard is changed.
    explicit TClipboard(TWindow& owner) : Owner(owner) {}

    // UTF-8 with this system's line ends; replaces what the clipboard held. False when the
    // clipboard could not be taken.
    bool SetText(std::string_view utf8);

private:
    TWindow& Owner;
};
