// TClipboard over the backend's clipboard.
#include "platform/owl/clipboard.h"

#include "platform/owl/backend/toolkit.h"

// Forwards text both ways to the backend's clipboard functions, keeping no copy here.
bool TClipboard::SetText(std::string_view utf8) {
    return owl::SetClipboardText(utf8);
}
