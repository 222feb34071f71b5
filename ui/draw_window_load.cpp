// DrawWindow showing a save game: the document loaded, the caption and the status texts made
// from what it holds (the quests, their deadlines, where the party is, what changed); and following
// the game: while the view shows the newest save game it watches SAVES, and once a save file has
// stopped changing it shows the newest one again, without a box.
#include "core/cp1252.h"
#include "core/header_text.h"
#include "core/last_error.h"
#include "core/party_place.h"
#include "core/save_directory.h"
#include "platform/crt/dos_path.h"
#include "ui/draw_window.h"
#include "ui/file_error.h"

#include <algorithm>
#include <filesystem>

using namespace core;

namespace {

constexpr const char* kCaption = "Zarvik";
constexpr const char* kCaptionPrefix = "Zarvik - ";
// The game writes a save in pieces; a second without change means it is done.
constexpr int kSaveSettleMilliseconds = 1000;
constexpr const char* kDirectoryPrefix = "Game directory: ";
constexpr const char* kNoDirectory = "No game directory";
constexpr const char* kReloadFailed = "Could not reload: ";
constexpr const char* kPartyPrefix = "Party: ";
constexpr const char* kPartyUnknown = "position unknown";

std::string QuestCountText(int quests) {
    return "Total: " + std::to_string(quests) + " Quests";
}

std::string DeadlineCountText(const std::vector<QuestDeadline>& quests) {
    int overdue = 0;
    int dueSoon = 0;
    for (const QuestDeadline& quest : quests) {
        const Deadline deadline = DeadlineOf(quest.daysLeft);
        overdue += deadline == Deadline::Overdue ? 1 : 0;
        dueSoon += deadline == Deadline::DueSoon ? 1 : 0;
    }
    return "Overdue: " + std::to_string(overdue) + ", due soon: " + std::to_string(dueSoon);
}

// "Party: in Köln", "Party: near Ulm", in UTF-8 as a field shows it.
std::string PartyTextOf(const SaveGame& game) {
    const std::optional<std::string> place = PartyPlaceText(game);
    return kPartyPrefix + (place ? Cp1252ToUtf8(*place) : std::string(kPartyUnknown));
}

// A caption is one line: a tab in a save name would show as the system draws it, if at all.
std::string CaptionOf(const SaveGameFacts& save) {
    std::string caption = kCaptionPrefix + SaveGameTitle(save);
    std::replace(caption.begin(), caption.end(), '\t', ' ');
    return caption;
}

void SetGadgetText(TTextGadget* gadget, const char* text) {
    if (gadget)
        gadget->SetText(text);
}

}  // namespace

void DrawWindow::LoadSaveGame(const SaveSuffix& suffix) {
    if (!ShowSaveGame(suffix))
        ShowFileError(*this, LastError());
}

void DrawWindow::SetWithoutGameDirectory() {
    Document.SetWithoutGameDirectory();
}

bool DrawWindow::ShowSaveGame(const SaveSuffix& suffix) {
    if (!Document.Load(suffix))
        return false;
    ShowDocument();
    return true;
}

// A quest selected in the list before is not the one of the same number now.
void DrawWindow::ShowDocument() {
    Invalidate(true);
    const SaveGame* game = Document.GetSaveGame();
    if (GetParent())
        GetParent()->SetCaption(game ? CaptionOf(game->facts) : kCaption);
    SetGadgetText(StatusText, game ? QuestCountText(Document.QuestCount()).c_str() : nullptr);
    SetGadgetText(DeadlineText,
                  game ? DeadlineCountText(Document.GetDeadlines()).c_str() : nullptr);
    SetGadgetText(PartyText, game ? PartyTextOf(*game).c_str() : nullptr);
    SetGadgetText(ChangesText,
                  game ? Cp1252ToUtf8(ChangesSummary(Document.GetChanges())).c_str() : nullptr);
    DocSizeValid = false;
    if (Scroller)
        UpdateScrollRange();
    SelectedQuest.reset();
    if (SaveGameShown)
        SaveGameShown();
}

void DrawWindow::ShowGameDirectory() {
    if (!DirectoryText)
        return;
    // The path as the file system spells it.
    const std::string text = Document.HasGameDirectory()
                                 ? kDirectoryPrefix + ShowableUtf8(Document.GetGameDirectory())
                                 : std::string(kNoDirectory);
    DirectoryText->SetText(text.c_str());
}

void DrawWindow::FollowNewestSave() {
    if (!SavesWatcher) {
        SavesWatcher = std::make_unique<TDirectoryWatcher>([this] { ReloadFollowed(); },
                                                           kSaveSettleMilliseconds);
    }
    const auto saves = crt::ResolveDosPath(kSaveDirectory);
    std::error_code error;
    if (!saves || !SavesWatcher->Watch(std::filesystem::absolute(*saves, error).string()))
        SavesWatcher->Stop();
}

// A failure keeps the list as it is: the game may be writing again, and the next change
// tries once more.
void DrawWindow::ReloadFollowed() {
    SaveSuffix suffix;
    if (FindNewestSave(suffix) && ShowSaveGame(suffix)) {
        ShowGameDirectory();
        return;
    }
    if (!DirectoryText)
        return;
    std::string reason = kReloadFailed + ShowableUtf8(LastError());
    std::replace(reason.begin(), reason.end(), '\n', ' ');
    DirectoryText->SetText(reason.c_str());
}
