// Control characters made visible, so that text from a file or a file name cannot act on the
// terminal it is shown on (move the cursor, change colours, set the title) or break a line.
// Each one comes out in caret notation, as cat -v shows it: ESC as "^[", a line feed as "^J",
// DEL as "^?", a C1 control as "M-^A" and so on.
#pragma once

#include <string>
#include <string_view>

// One character of cp1252 text in UTF-8, a control character in caret notation. The five bytes
// cp1252 leaves unassigned count as C1 controls, as the terminal's UTF-8 carries them.
std::string VisibleCp1252Character(unsigned char byte);

// The same character as its own byte, for cp1252 text shown raw on a terminal.
std::string VisibleRawCharacter(unsigned char byte);

// A message as the file system and the command line spell it, UTF-8 on this system; its line
// feeds stay, and bytes of other characters are left alone.
std::string VisibleUtf8Controls(std::string_view message);
