// The quest view: the frame's client window, a view over the QuestDocument it owns. It draws
// the document's lines under their title line, scrolls them, and keeps the frame's caption
// and the status text in step with the save game shown.
//
// Its sources: draw_window.cpp the window itself (making it, its size, keys and scrolling,
// measuring the lines); draw_window_paint.cpp what it draws and where each line stands;
// draw_window_load.cpp showing a save game, and following the game's newest one;
// draw_window_new_marks.cpp the marks of the quests new since the previous save game;
// draw_window_select.cpp the selected quest; draw_window_tooltip.cpp the quests' tooltips;
// and one file for the commands of each menu:
// draw_window_file_menu.cpp, draw_window_edit_menu.cpp, draw_window_view_menu.cpp,
// draw_window_help_menu.cpp.
#pragma once

#include "core/discovery.h"
#include "platform/owl/directory_watcher.h"
#include "platform/owl/font.h"
#include "platform/owl/open_save_dialog.h"
#include "platform/owl/point.h"
#include "platform/owl/rect.h"
#include "platform/owl/size.h"
#include "platform/owl/text_gadget.h"
#include "platform/owl/window.h"
#include "ui/quest_document.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class DrawWindow : public TWithResponses<DrawWindow, TWindow> {
public:
    static const TResponseTable<DrawWindow> Responses;

    // The gadgets may be null; they belong to the status bar. The deadline text counts the
    // quests that are overdue and due soon.
    DrawWindow(TWindow* parent, TTextGadget* statusText, TTextGadget* deadlineText = nullptr);
    ~DrawWindow() override;

    void Paint(TDC& dc, bool erase, TRect& rect) override;
    // Over a quest's lines: how far and in which direction its place lies from the party, and
    // whether it is new since the previous save game.
    std::optional<owl::WindowTip> GetTooltip(const TPoint& point) override;

    const QuestDocument& GetDocument() const { return Document; }

    // Shows the save game of that suffix; a failure is reported and changes nothing.
    void LoadSaveGame(const core::SaveSuffix& suffix);
    // No game directory is open: instead of reporting missing save games, the view says how
    // to choose one.
    void SetWithoutGameDirectory();
    // The status bar's field that names the game directory, and tells of a failed automatic
    // reload; it belongs to the status bar.
    void SetDirectoryText(TTextGadget* directoryText) { DirectoryText = directoryText; }
    // The status bar's fields that say where the party is and what changed since the previous
    // save game; they belong to the status bar.
    void SetPartyText(TTextGadget* partyText) { PartyText = partyText; }
    void SetChangesText(TTextGadget* changesText) { ChangesText = changesText; }
    // Called whenever the view has shown another save game, or none, or its quests in another
    // order.
    void SetSaveGameShown(std::function<void()> shown) { SaveGameShown = std::move(shown); }
    // While true, the view shows the newest save game and reloads when SAVES changes.
    bool IsFollowing() const { return SavesWatcher && SavesWatcher->IsWatching(); }

    // One quest at a time is selected (its number), or none: shown in the system's highlight
    // colours, scrolled into view, moved with Up and Down, picked with a click on its lines.
    void SelectQuest(std::optional<int> number);
    std::optional<int> GetSelectedQuest() const { return SelectedQuest; }
    // Told each time another quest, or none, is selected.
    void SetQuestSelected(std::function<void(std::optional<int>)> selected) {
        QuestSelected = std::move(selected);
    }

    // File menu.
    void CmReload();
    void CmOpen();
    void CmSaveAs();
    // Sorts the save files by date after asking; reloads nothing.
    void CmSort();
    // Lets the user choose another game directory; a folder that is none changes nothing.
    void CmGameDirectory();
    // Reload, Open, Save As, Sort and Copy need a game directory.
    void CeGameDirectoryOpen(TCommandEnabler& enabler);
    // Edit menu: the quest list onto the clipboard, as text.
    void CmCopy();
    // View menu: the fonts one zoom step larger or smaller, or at their normal size.
    void CmZoomIn();
    void CmZoomOut();
    void CmZoomReset();
    // View menu: the quests as in the game, by due date, or nearest first; the choice is kept
    // for the next run. Each item is checked while its order is shown; nearest first is
    // disabled while the party's position is unknown.
    void CmOrderAsInTheGame();
    void CmOrderDueDate();
    void CmOrderNearestFirst();
    void CeOrder(TCommandEnabler& enabler);
    // View menu: what changed since the previous save game, the gone quests' last lines.
    void CmChanges();
    // Changes needs a save game shown.
    void CeSaveGameShown(TCommandEnabler& enabler);
    // Help menu.
    void CmAbout();

    const TOpenSaveDialog::TData& GetSaveDialogData() const { return *SaveDialogData; }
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
    void EvLButtonDown(unsigned modKeys, const TPoint& point);
    void MeasureLines();
    TSize DocumentSize();
    void UpdateScrollRange();

    // The top of a line of the document's list, in document coordinates: the title line at
    // the top margin, the others two line heights below it and a line step apart.
    int LineTop(std::size_t line) const;
    // LineTop's inverse: the lines after the title whose rows meet the rows top to bottom - 1
    // of the document, as paint and click look for them.
    LineRange QuestLinesMeeting(int top, int bottom) const;
    void PaintWithoutGameDirectory(TDC& dc, const TRect& area);
    void PaintDeadlineMarks(TDC& dc, const TRect& area);
    void PaintSelectedQuest(TDC& dc, const TRect& area);
    void PaintNewMarks(TDC& dc, const TRect& area);

    // False with the reason in LastError; nothing has changed then.
    bool ShowSaveGame(const core::SaveSuffix& suffix);
    // Shows what the document holds: the caption, the status texts, the scroll range.
    void ShowDocument();
    void ShowGameDirectory();
    void FollowNewestSave();
    void ReloadFollowed();
    void EnterGameDirectory(const std::string& directory);
    void WriteQuestList();
    // Up and Down move the selection while one is made; true when the key did.
    bool MoveSelection(unsigned key);
    // The quest whose lines are under the point of the client area; none over the title.
    std::optional<int> QuestAtPoint(const TPoint& point) const;
    void ScrollSelectedIntoView();
    void MakeFonts();
    void SetZoom(int percent);
    void SetOrder(core::QuestOrder order);

    QuestDocument Document;
    std::unique_ptr<TOpenSaveDialog::TData> SaveDialogData;
    TTextGadget* StatusText;
    TTextGadget* DeadlineText;
    TTextGadget* DirectoryText = nullptr;
    TTextGadget* PartyText = nullptr;
    TTextGadget* ChangesText = nullptr;
    TSize DocSize;
    bool DocSizeValid = false;
    int Zoom;           // percent of the fonts' normal size
    int WheelTurn = 0;  // of Ctrl and the wheel, less than a notch not zoomed yet
    std::unique_ptr<TFont> TextFont;
    std::unique_ptr<TFont> TitleFont;
    TRect Margins;
    int LineHeight = 0;
    int TitleHeight = 0;  // the title font's cell
    int WidestLine = 0;
    int LineStep = 0;
    std::unique_ptr<TDirectoryWatcher> SavesWatcher;
    std::function<void()> SaveGameShown;
    std::optional<int> SelectedQuest;
    std::function<void(std::optional<int>)> QuestSelected;
};
