// Qt key codes against virtual-key codes.
#pragma once

// 0 for a key without a virtual-key code here.
unsigned VirtualKeyOf(int qtKey);
// Qt::Key_unknown for a code without a Qt key.
int QtKeyOf(unsigned virtualKey);
