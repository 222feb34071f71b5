// FileDlg: filling the list from the save directory, and the suffix out of the chosen line.
#include "ui/file_dlg.h"

#include "core/last_error.h"
#include "platform/owl/message_box_types.h"
#include "res/resource_ids.h"
#include "ui/file_error.h"

#include <algorithm>
#include <string_view>

using namespace core;

namespace {

// A summary line begins " DKSAVE", so positions 7 and 8 hold the suffix, or its one
// character and the full stop of ".SAV".
constexpr int kReadLimit = 11;
constexpr std::size_t kFirstSuffixChar = 7;
constexpr std::size_t kSecondSuffixChar = 8;

// The suffix a line names: its one or two characters at positions 7 and 8; none for a line
// too short to hold one.
SaveSuffix SuffixOfLine(std::string_view line) {
    SaveSuffix suffix;
    if (line.size() <= kFirstSuffixChar || line[kFirstSuffixChar] == '\0')
        return suffix;
    suffix += line[kFirstSuffixChar];
    const char second = line.size() > kSecondSuffixChar ? line[kSecondSuffixChar] : '\0';
    if (second != '.' && second != '\0')
        suffix += second;
    return suffix;
}

}  // namespace

// The two buttons, and a double click on a line opens it as OK does.
const TResponseTable<FileDlg> FileDlg::Responses = {
    CommandEntry<owl::IdOk, &FileDlg::CmOk>(),
    CommandEntry<owl::IdCancel, &FileDlg::CmCancel>(),
    NotifyEntry<IDC_SUMMARY_LIST, owl::LbnDblClk, &FileDlg::CmOk>(),
};

FileDlg::FileDlg(TWindow* parent, SaveSuffix& suffix)
    : TWithResponses(parent, IDD_CHOOSER), SummaryLines(std::make_unique<QuestList>()),
      ListBox(this, IDC_SUMMARY_LIST), Suffix(suffix) {}

FileDlg::~FileDlg() = default;

// A failure shows no line at all, not even those gathered before it. The line of the save game
// the caller names is selected, else the first.
void FileDlg::SetupWindow() {
    TDialog::SetupWindow();
    if (!ListSaveGames(*SummaryLines)) {
        ShowFileError(*this, LastError());
        return;
    }
    for (const std::string& line : *SummaryLines)
        ListBox.AddString(line.c_str());
    const auto shown = std::ranges::find_if(
        *SummaryLines, [this](const std::string& line) { return SuffixOfLine(line) == Suffix; });
    ListBox.SetSelIndex(
        shown == SummaryLines->end() ? 0 : static_cast<int>(shown - SummaryLines->begin()));
}

void FileDlg::CmOk() {
    // Zero-filled, so a line too short to hold a suffix yields none.
    char line[kReadLimit + 1] = {};
    const int read = ListBox.GetSelString(line, kReadLimit);
    Suffix = read > 1 ? SuffixOfLine(line) : SaveSuffix();
    TDialog::CmOk();
}

void FileDlg::CmCancel() {
    TDialog::CmCancel();
}
