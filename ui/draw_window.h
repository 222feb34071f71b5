// The quest view: the frame's client window. Loads a save game's quest list, draws it under
// its title line, scrolls it, and keeps the frame's caption and the status text in step.
#pragma once

#include "core/discovery.h"
#include "core/quest_list.h"
#include "core/quest_reader.h"
#include "platform/owl/directory_watcher.h"
#include "platform/owl/font.h"
#include "platform/owl/open_save_dialog.h"
#include "platform/owl/point.h"
#include "platform/owl/rect.h"
#include "platform/owl/size.h"
#include "platform/owl/text_gadget.h"
#include "platform/owl/window.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class DrawWindow : public TWithResponses<DrawWindow, TWindow> {
public:
    static const TResponseTable<DrawWindow> Responses;

    // The gadgets may be null; they belong to the status bar. The deadline text counts the
    // quests that are overdue and due soon.
    DrawWindow(TWindow* parent, TTextGadget* statusText, TTextGadget* deadlineText = nullptr);
    ~DrawWindow() override;

    void Paint(TDC& dc, bool erase, TRect& rect) override;

    // Shows the save game of that suffix; a failure is reported and changes nothing.
    void LoadSaveGame(const core::SaveSuffix& suffix);
    void CmReload();
    // No game directory is open: instead of reporting missing save games, the view says how
    // to choose one.
    void SetWithoutGameDirectory() { WithoutGameDirectory = true; }
    // The status bar's field that names the game directory, and tells of a failed automatic
    // reload; it belongs to the status bar.
    void SetDirectoryText(TTextGadget* directoryText) { DirectoryText = directoryText; }
    // Lets the user choose another game directory; a folder that is none changes nothing.
    void CmGameDirectory();
    // One quest at a time is selected (its number), or none: shown in the system's highlight
    // colours, scrolled into view, moved with Up and Down, picked with a click on its lines.
    void SelectQuest(std::optional<int> number);
    std::optional<int> GetSelectedQuest() const { return SelectedQuest; }
    // Told each time another quest, or none, is selected.
    void SetQuestSelected(std::function<void(std::optional<int>)> selected) {
        QuestSelected = std::move(selected);
    }

    // Called whenever the view has shown a save game, its facts still the reader's.
    void SetSaveGameShown(std::function<void()> shown) { SaveGameShown = std::move(shown); }
    // While true, the view shows the newest save game and reloads when SAVES changes.
    bool IsFollowing() const { return SavesWatcher && SavesWatcher->IsWatching(); }
    void CmOpen();
    void CmSaveAs();
    // Sorts the save files by date after asking; reloads nothing.
    void CmSort();
    void CmAbout();
    // The quest list onto the clipboard, as text.
    void CmCopy();
    // Reload, Open, Save As, Sort and Copy need a game directory.
    void CeGameDirectoryOpen(TCommandEnabler& enabler);
    // The fonts one zoom step larger or smaller, or at their normal size.
    void CmZoomIn();
    void CmZoomOut();
    void CmZoomReset();

    const core::QuestList& GetQuestList() const { return *QuestList; }
    const TOpenSaveDialog::TData& GetSaveDialogData() const { return *SaveDialogData; }
    const std::string& GetStartDirectory() const { return StartDirectory; }
    const TFont& GetTextFont() const { return *TextFont; }
    const TFont& GetTitleFont() const { return *TitleFont; }
    int GetZoom() const { return Zoom; }
    int GetLineHeight() const { return LineHeight; }
    int GetLineStep() const { return LineStep; }
    int GetWidestLine() const { return WidestLine; }

protected:
    void SetupWindow() override;

private:
    void EvSize(unsigned sizeType, const TSize& clientSize);
    void EvKeyDown(unsigned key, unsigned repeatCount, unsigned flags);
    // With Ctrl the wheel zooms, a step a notch; else it scrolls.
    void EvMouseWheel(unsigned modKeys, int zDelta, const TPoint& point);
    void MeasureLines();
    TSize DocumentSize();
    void UpdateScrollRange();
    void WriteQuestList();
    bool ShowSaveGame(const core::SaveSuffix& suffix);
    void EnterGameDirectory(const std::string& directory);
    void ShowGameDirectory();
    void FollowNewestSave();
    void ReloadFollowed();
    void PaintWithoutGameDirectory(TDC& dc);
    void PaintDeadlineMarks(TDC& dc, const TRect& area);
    void PaintSelectedQuest(TDC& dc);
    void NoteQuestLines();
    // The number of the quest a line of the list belongs to.
    std::optional<int> QuestOfLine(std::size_t line) const;
    void EvLButtonDown(unsigned modKeys, const TPoint& point);
    // Up and Down move the selection while one is made; true when the key did.
    bool MoveSelection(unsigned key);
    void MakeFonts();
    void SetZoom(int percent);

    std::unique_ptr<core::QuestList> QuestList;
    core::SaveSuffix ShownSuffix;  // of the save game the list holds; empty before any
    std::unique_ptr<TOpenSaveDialog::TData> SaveDialogData;
    TTextGadget* StatusText;
    TTextGadget* DeadlineText;
    std::vector<core::QuestDeadline> DueQuests;  // those with a due date, in line order
    TSize DocSize;
    bool DocSizeValid;
    int Zoom;           // percent of the fonts' normal size
    int WheelTurn = 0;  // of Ctrl and the wheel, less than a notch not zoomed yet
    std::unique_ptr<TFont> TextFont;
    std::unique_ptr<TFont> TitleFont;
    TRect Margins;
    int LineHeight = 0;
    int WidestLine = 0;
    int LineStep = 0;
    std::string StartDirectory;  // empty when the current directory could not be read
    bool WithoutGameDirectory = false;
    TTextGadget* DirectoryText = nullptr;
    std::unique_ptr<TDirectoryWatcher> SavesWatcher;
    std::function<void()> SaveGameShown;
    std::vector<std::size_t> QuestLines;  // each quest's first line, and one past the last
    std::optional<int> SelectedQuest;
    std::function<void(std::optional<int>)> QuestSelected;
};
