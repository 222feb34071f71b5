// The one door to the system's headers in this backend. The framework's own constants live in
// its namespace under other names (owl::WmSize for WM_SIZE), and its functions of the system's
// names (owl::GetSysColor, owl::MulDiv, ...) there too, so the system's macros and functions
// meet none of them: here WM_SIZE and GetSysColor are the system's. The framework's members
// named like the system's A and W macros (MessageBox, TextOut, ...) are renamed by those macros
// where this header comes first; no file of this backend calls or defines one, and a call would
// name the W function, which nothing defines, and fail to link.
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <commdlg.h>
#include <shlobj.h>
#include <windowsx.h>
