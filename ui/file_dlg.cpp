// FileDlg: filling the list from the save directory, and the suffix out of the chosen line.
#include "ui/file_dlg.h"

#include "core/last_error.h"
#include "platform/owl/message_box_types.h"
#include "res/resource_ids.h"
#include "ui/file_error.h"

namespace {

// A summary line begins " DKSAVE", so positions 7 and 8 hold the suffix, or its one
// character and the full stop of ".SAV".
constexpr int kReadLimit = 11;
constexpr std::size_t kFirstSuffixChar = 7;
constexpr std::size_t kSecondSuffixChar = 8;

}  // namespace

// The two buttons, and a double click on a line opens it as OK does.
const TResponseTable<FileDlg> FileDlg::Responses = {
    CommandEntry<IDOK, &FileDlg::CmOk>(),
    CommandEntry<IDCANCEL, &FileDlg::CmCancel>(),
    NotifyEntry<IDC_SUMMARY_LIST, LBN_DBLCLK, &FileDlg::CmOk>(),
};

FileDlg::FileDlg(TWindow* parent, SaveSuffix& suffix)
    : TWithResponses(parent, IDD_CHOOSER), SummaryLines(std::make_unique<QuestList>()),
      ListBox(this, IDC_SUMMARY_LIST), Suffix(suffix) {}

FileDlg::~FileDlg() = default;

// A failure shows no line at all, not even those gathered before it.
void FileDlg::SetupWindow() {
    TDialog::SetupWindow();
    if (!ListSaveGames(*SummaryLines)) {
        ShowFileError(*this, LastError());
        return;
    }
    for (const std::string& line : *SummaryLines)
        ListBox.AddString(line.c_str());
    ListBox.SetSelIndex(0);
}

void FileDlg::CmOk() {
    // Zero-filled, so a line too short to hold a suffix yields none.
    char line[kReadLimit + 1] = {};
    Suffix.clear();
    if (ListBox.GetSelString(line, kReadLimit) > 1 && line[kFirstSuffixChar] != '\0') {
        Suffix += line[kFirstSuffixChar];
        const char second = line[kSecondSuffixChar];
        if (second != '.' && second != '\0')
            Suffix += second;
    }
    TDialog::CmOk();
}

void FileDlg::CmCancel() {
    TDialog::CmCancel();
}
