// The framework's constants hold the values of the system's of the same Win32 names. The
// build also compiles every header of the framework with the system's, before and after them.
#include "platform/owl/win32/windows_api.h"

#include "platform/owl/color.h"
#include "platform/owl/control_styles.h"
#include "platform/owl/dc.h"
#include "platform/owl/file_dialog_flags.h"
#include "platform/owl/font_constants.h"
#include "platform/owl/list_box.h"
#include "platform/owl/message_box_types.h"
#include "platform/owl/messages.h"
#include "platform/owl/system_metrics.h"
#include "platform/owl/virtual_keys.h"
#include "platform/owl/window_styles.h"

// Compares pairs of constants while this file compiles, so a differing value stops the build
// before any test runs, and nothing here takes part in a test run.
static_assert(owl::ColorWindow == COLOR_WINDOW);
static_assert(owl::ColorWindowText == COLOR_WINDOWTEXT);
static_assert(owl::ColorHighlight == COLOR_HIGHLIGHT);
static_assert(owl::ColorHighlightText == COLOR_HIGHLIGHTTEXT);
static_assert(owl::Ds3dLook == DS_3DLOOK);
static_assert(owl::DsSetFont == DS_SETFONT);
static_assert(owl::DsModalFrame == DS_MODALFRAME);
// The kinds of button are numbers in the low four bits, not flags: a plain push button is 0 and
// the default one 1. A kind is therefore read by masking with the type mask (0xF) and comparing,
// while the alignment bits lie above it.
static_assert(owl::BsPushButton == BS_PUSHBUTTON);
static_assert(owl::BsDefPushButton == BS_DEFPUSHBUTTON);
static_assert(owl::BsTypeMask == BS_TYPEMASK);
static_assert(owl::BsCenter == BS_CENTER);
static_assert(owl::BsBottom == BS_BOTTOM);
static_assert(owl::SsCenter == SS_CENTER);
static_assert(owl::SsBitmap == SS_BITMAP);
// Static controls keep their kind in the low five bits (0x1F). A centred bitmap, 0x20E, masked
// with this gives 0x0E, the bitmap kind; without the mask the comparison would fail.
static_assert(owl::SsTypeMask == SS_TYPEMASK);
static_assert(owl::SsCenterImage == SS_CENTERIMAGE);
static_assert(owl::SsRealSizeImage == SS_REALSIZEIMAGE);
static_assert(owl::SsSunken == SS_SUNKEN);
static_assert(owl::LbsNotify == LBS_NOTIFY);
static_assert(owl::LbsNoIntegralHeight == LBS_NOINTEGRALHEIGHT);
static_assert(owl::LogPixelsX == LOGPIXELSX);
static_assert(owl::LogPixelsY == LOGPIXELSY);
static_assert(owl::OfnOverwritePrompt == OFN_OVERWRITEPROMPT);
static_assert(owl::OfnHideReadOnly == OFN_HIDEREADONLY);
static_assert(owl::OfnNoChangeDir == OFN_NOCHANGEDIR);
static_assert(owl::OfnPathMustExist == OFN_PATHMUSTEXIST);
static_assert(owl::OfnFileMustExist == OFN_FILEMUSTEXIST);
// An error code that the common dialogs report after a failure, not a flag to be combined with the
// ones above.
static_assert(owl::FnerrBufferTooSmall == FNERR_BUFFERTOOSMALL);
static_assert(owl::FwDontCare == FW_DONTCARE);
static_assert(owl::FwThin == FW_THIN);
static_assert(owl::FwLight == FW_LIGHT);
static_assert(owl::FwNormal == FW_NORMAL);
static_assert(owl::FwMedium == FW_MEDIUM);
static_assert(owl::FwSemiBold == FW_SEMIBOLD);
static_assert(owl::FwBold == FW_BOLD);
static_assert(owl::FwHeavy == FW_HEAVY);
// Pitch takes the low two bits and family the high four of one byte, so the two are joined with
// "|": roman 0x10 and variable pitch 0x02 give 0x12. Zero leaves both open.
static_assert(owl::DefaultPitch == DEFAULT_PITCH);
static_assert(owl::FixedPitch == FIXED_PITCH);
static_assert(owl::VariablePitch == VARIABLE_PITCH);
static_assert(owl::FfDontCare == FF_DONTCARE);
static_assert(owl::FfRoman == FF_ROMAN);
static_assert(owl::FfSwiss == FF_SWISS);
static_assert(owl::FfModern == FF_MODERN);
static_assert(owl::FfScript == FF_SCRIPT);
static_assert(owl::FfDecorative == FF_DECORATIVE);
// Here zero is a definite choice, the ANSI character set; the default set is 1, so a zeroed field
// does not mean "default" as it does for the precisions and the quality.
static_assert(owl::AnsiCharset == ANSI_CHARSET);
static_assert(owl::DefaultCharset == DEFAULT_CHARSET);
static_assert(owl::OutDefaultPrecis == OUT_DEFAULT_PRECIS);
static_assert(owl::OutStringPrecis == OUT_STRING_PRECIS);
static_assert(owl::OutCharacterPrecis == OUT_CHARACTER_PRECIS);
static_assert(owl::OutTtPrecis == OUT_TT_PRECIS);
static_assert(owl::ClipDefaultPrecis == CLIP_DEFAULT_PRECIS);
static_assert(owl::DefaultQuality == DEFAULT_QUALITY);
static_assert(owl::DraftQuality == DRAFT_QUALITY);
static_assert(owl::ProofQuality == PROOF_QUALITY);
static_assert(owl::NonAntialiasedQuality == NONANTIALIASED_QUALITY);
static_assert(owl::AntialiasedQuality == ANTIALIASED_QUALITY);
// This is -1, which no list index can be. The comparison is of values after the usual conversions,
// so it does not prove that both sides have the same type.
static_assert(owl::LbErr == LB_ERR);
static_assert(owl::LbnDblClk == LBN_DBLCLK);
// The button sets are numbers under the type mask (0xF), with OK as 0, so testing a single bit
// cannot find them.
static_assert(owl::MbOk == MB_OK);
static_assert(owl::MbOkCancel == MB_OKCANCEL);
static_assert(owl::MbAbortRetryIgnore == MB_ABORTRETRYIGNORE);
static_assert(owl::MbYesNoCancel == MB_YESNOCANCEL);
static_assert(owl::MbYesNo == MB_YESNO);
static_assert(owl::MbRetryCancel == MB_RETRYCANCEL);
static_assert(owl::MbTypeMask == MB_TYPEMASK);
// Icons are numbers too, under the icon mask (0xF0): exclamation is 0x30, which holds the bits of
// both hand (0x10) and question (0x20). A yes/no question is 0x24, and each mask takes its own
// half out again. Warning equals exclamation, and information equals asterisk, so one switch
// cannot have cases for both names of a pair.
static_assert(owl::MbIconHand == MB_ICONHAND);
static_assert(owl::MbIconQuestion == MB_ICONQUESTION);
static_assert(owl::MbIconExclamation == MB_ICONEXCLAMATION);
static_assert(owl::MbIconWarning == MB_ICONWARNING);
static_assert(owl::MbIconAsterisk == MB_ICONASTERISK);
static_assert(owl::MbIconInformation == MB_ICONINFORMATION);
static_assert(owl::MbIconMask == MB_ICONMASK);
static_assert(owl::IdOk == IDOK);
static_assert(owl::IdCancel == IDCANCEL);
static_assert(owl::IdAbort == IDABORT);
static_assert(owl::IdRetry == IDRETRY);
static_assert(owl::IdIgnore == IDIGNORE);
static_assert(owl::IdYes == IDYES);
static_assert(owl::IdNo == IDNO);
static_assert(owl::WmCreate == WM_CREATE);
static_assert(owl::WmSize == WM_SIZE);
static_assert(owl::WmPaint == WM_PAINT);
static_assert(owl::WmClose == WM_CLOSE);
static_assert(owl::WmKeyDown == WM_KEYDOWN);
static_assert(owl::WmCommand == WM_COMMAND);
static_assert(owl::WmMenuSelect == WM_MENUSELECT);
static_assert(owl::WmMouseMove == WM_MOUSEMOVE);
static_assert(owl::WmLButtonDown == WM_LBUTTONDOWN);
static_assert(owl::WmLButtonUp == WM_LBUTTONUP);
static_assert(owl::WmMouseWheel == WM_MOUSEWHEEL);
// These come with the size message and are counted differently from the show commands at the end:
// minimized is 1 here but 2 there.
static_assert(owl::SizeRestored == SIZE_RESTORED);
static_assert(owl::SizeMinimized == SIZE_MINIMIZED);
static_assert(owl::SizeMaximized == SIZE_MAXIMIZED);
static_assert(owl::MfPopup == MF_POPUP);
static_assert(owl::MfSeparator == MF_SEPARATOR);
static_assert(owl::MkShift == MK_SHIFT);
static_assert(owl::MkControl == MK_CONTROL);
static_assert(owl::MkLButton == MK_LBUTTON);
static_assert(owl::WheelDelta == WHEEL_DELTA);
static_assert(owl::SmCxFrame == SM_CXFRAME);
static_assert(owl::SmCyFrame == SM_CYFRAME);
static_assert(owl::SmCxSmIcon == SM_CXSMICON);
static_assert(owl::SmCySmIcon == SM_CYSMICON);
static_assert(owl::VkBack == VK_BACK);
static_assert(owl::VkTab == VK_TAB);
static_assert(owl::VkReturn == VK_RETURN);
static_assert(owl::VkShift == VK_SHIFT);
static_assert(owl::VkControl == VK_CONTROL);
static_assert(owl::VkMenu == VK_MENU);
static_assert(owl::VkEscape == VK_ESCAPE);
static_assert(owl::VkSpace == VK_SPACE);
static_assert(owl::VkPrior == VK_PRIOR);
static_assert(owl::VkNext == VK_NEXT);
static_assert(owl::VkEnd == VK_END);
static_assert(owl::VkHome == VK_HOME);
static_assert(owl::VkLeft == VK_LEFT);
static_assert(owl::VkUp == VK_UP);
static_assert(owl::VkRight == VK_RIGHT);
static_assert(owl::VkDown == VK_DOWN);
static_assert(owl::VkInsert == VK_INSERT);
static_assert(owl::VkDelete == VK_DELETE);
static_assert(owl::VkF1 == VK_F1);
// The plus and minus of the number pad have key codes of their own, apart from those of the main
// keyboard below, so a shortcut meant for either key has to look for both.
static_assert(owl::VkAdd == VK_ADD);
static_assert(owl::VkSubtract == VK_SUBTRACT);
static_assert(owl::VkOemPlus == VK_OEM_PLUS);
static_assert(owl::VkOemMinus == VK_OEM_MINUS);
// Zero, so no bit test can tell an overlapped window; it is one that has neither the popup nor the
// child bit.
static_assert(owl::WsOverlapped == WS_OVERLAPPED);
static_assert(owl::WsTabStop == WS_TABSTOP);
static_assert(owl::WsGroup == WS_GROUP);
static_assert(owl::WsHScroll == WS_HSCROLL);
static_assert(owl::WsVScroll == WS_VSCROLL);
static_assert(owl::WsSysMenu == WS_SYSMENU);
static_assert(owl::WsBorder == WS_BORDER);
// Two bits, one of them the border's: a window with only a border gives a nonzero result when
// tested with "&", so a caption is present only if the masked style equals the whole constant.
static_assert(owl::WsCaption == WS_CAPTION);
static_assert(owl::WsVisible == WS_VISIBLE);
static_assert(owl::WsChild == WS_CHILD);
static_assert(owl::WsPopup == WS_POPUP);
static_assert(owl::SwHide == SW_HIDE);
static_assert(owl::SwShowNormal == SW_SHOWNORMAL);
static_assert(owl::SwShowMinimized == SW_SHOWMINIMIZED);
static_assert(owl::SwShowMaximized == SW_SHOWMAXIMIZED);
static_assert(owl::SwShow == SW_SHOW);
// Distinct from the show-minimized command above: that one activates the window it minimizes,
// while this one passes activation to the next window.
static_assert(owl::SwMinimize == SW_MINIMIZE);
static_assert(owl::SwRestore == SW_RESTORE);
