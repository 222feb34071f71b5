// What the system clipboard holds as text, for a test to read back what the program put there.
#pragma once

#include <string>

// UTF-8 with this system's line ends; empty when the clipboard holds no text.
std::string ClipboardText();
