// DrawWindow::CmSort: asks first, has the sorter write the save files anew, newest first (the
// program carries out the COPY and DEL lines itself; no shell is started), and tells how it
// went. The shown quest list stays as it is either way.
#include "core/last_error.h"
#include "core/sorter.h"
#include "platform/owl/message_box_types.h"
#include "ui/draw_window.h"
#include "ui/file_error.h"

using namespace core;

namespace {

// A save the game writes while the files are rewritten may be lost or left out of the order.
constexpr const char* kSortQuestion =
    "Sorting save games now?\n\n(The game should not be saving while the files are rewritten:\n"
    " close it, or stay out of its save screen.)";
constexpr const char* kSortCaption = "Sort save games";
constexpr const char* kSortedText = "Save games sorted.";
constexpr const char* kSortedCaption = "Success!";

}  // namespace

void DrawWindow::CmSort() {
    if (MessageBox(kSortQuestion, kSortCaption, owl::MbOkCancel | owl::MbIconQuestion) != owl::IdOk)
        return;
    if (SortSaveGames())
        MessageBox(kSortedText, kSortedCaption, owl::MbOk | owl::MbIconInformation);
    else
        ShowFileError(*this, LastError());
}
