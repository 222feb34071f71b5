// The save-game chooser through Open: its list newest first with the first line
// selected, the suffix of the chosen line, Cancel, double clicks, and the failures of listing.
#include "core/discovery.h"
#include "platform/crt/file_read.h"
#include "platform/crt/testing/stand_ins.h"
#include "platform/owl/message_box_types.h"
#include "platform/owl/messages.h"
#include "platform/owl/testing/dialog_actions.h"
#include "platform/owl/testing/dialog_responder.h"
#include "platform/owl/virtual_keys.h"
#include "quest_view_fixture.h"
#include "res/resource_ids.h"
#include "ui/file_dlg.h"

#include <algorithm>
#include <map>
#include <tuple>

using namespace core;

namespace {

// Opens the save-game chooser on a started view and works it with clicks and keys. Open sends
// CM_OPEN and returns when the dialog has closed, so an answerer must copy what it reads into
// locals and end the dialog itself. The outcome then shows in the window caption, the document's
// lines and the recorded boxes. Save games and their file times are set before Start, which loads
// the newest. ChooserKeysTest does the same with forty save games, to give the keys a list to move
// through. This constant is the control id of the list.
constexpr int kList = 213;

// The helpers find a line by its file name and not by a fixed number, because a line's place
// depends on the file times.
class FileDlgTest : public QuestViewTest {
protected:
    // Save games 0, 3 and 12, each with a name of its own; 3 is the newest.
    void WriteThreeSaves() {
        for (const auto& [suffix, name] :
             {std::pair{"0", "Zero"}, {"3", "Three"}, {"12", "Twelve"}}) {
            gamewriter::SaveGame save = gamewriter::AnnaSave();
            save.saveName = name;
            WriteSave(suffix, save);
            // Save game 3 is dated 3 January, while 0 and 12 share 1 January. A test that needs an
            // order between those two must set their times itself.
            gamewriter::SetLastWriteTime(game.Saves() / ("DKSAVE" + std::string(suffix) + ".SAV"),
                                         {1995, 1, suffix == std::string("3") ? 3 : 1, 12, 0, 0});
        }
    }

    // Place, date and hour are those of AnnaSave, so this fits just the save games that change
    // nothing but the name.
    static std::string CaptionOf(const std::string& suffix, const std::string& name) {
        return "Zarvik - DKSAVE" + suffix + ".SAV: " + name + " Ulm 1401/4/2 hour 14";
    }

    // The summary lines as discovery makes them, in the order of the directory search.
    static std::vector<std::string> ListedNow() {
        QuestList lines;
        // A failed listing marks the test as failed but still returns, since ASSERT_TRUE cannot be
        // used in a function that returns a value.
        EXPECT_TRUE(ListSaveGames(lines));
        return lines;
    }

    static int LineOf(const TDialog& dialog, const std::string& fileName) {
        const std::vector<std::string> lines = ListLines(dialog, kList);
        const auto found = std::ranges::find_if(lines, [&](const std::string& line) {
            // Pass the name with its extension: "DKSAVE1.SAV" is not found in a line for
            // DKSAVE12.SAV, but "DKSAVE1" would be.
            return line.find(fileName) != std::string::npos;
        });
        return found == lines.end() ? -1 : static_cast<int>(found - lines.begin());
    }

    // Open, answered as given; the one dialog's record.
    DialogRecord Open(DialogResponder::Answerer answer) {
        // Has to exist before the command is sent, because SendMessage does not return until the
        // dialog is answered.
        DialogResponder responder(std::move(answer));
        view->SendMessage(owl::WmCommand, CM_OPEN);
        EXPECT_EQ(responder.Dialogs().size(), 1u);
        return responder.Dialogs().empty() ? DialogRecord{} : responder.Dialogs()[0];
    }
};

// Windows Explorer's copy of a save game, the newest file, is no save game: the start, Reload
// and the chooser pass it over instead of failing on the path its suffix gives.
TEST_F(FileDlgTest, ACopyNamedByExplorerIsNoSaveGame) {
    WriteThreeSaves();
    const auto copy = game.Saves() / "DKSAVE3 - Copy.SAV";
    std::filesystem::copy_file(game.Saves() / "DKSAVE3.SAV", copy);
    // Newer than the three real ones, so the start and Reload would pick the copy first if it
    // counted as a save game.
    gamewriter::SetLastWriteTime(copy, {1999, 1, 1, 12, 0, 0});
    Start();
    view->SendMessage(owl::WmCommand, CM_RELOAD);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(frame->GetCaption(), CaptionOf("3", "Three"));
    std::vector<std::string> shown;
    Open([&](TDialog& d) {
        shown = ListLines(d, kList);
        ClickButton(d, owl::IdCancel);
    });
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_EQ(std::ranges::count_if(
                  shown, [](const std::string& line) { return line.find("Copy") != line.npos; }),
              0);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(FileDlgTest, ListsTheSaveGamesNewestFirst) {
    WriteThreeSaves();
    gamewriter::SetLastWriteTime(game.Saves() / "DKSAVE0.SAV", {1995, 1, 1, 12, 0, 0});
    // Parts 12 from 0, which the helper gave the same time. The order expected is 3, 12, 0 by
    // date, which is neither the order of the numbers nor that of the names.
    gamewriter::SetLastWriteTime(game.Saves() / "DKSAVE12.SAV", {1995, 1, 2, 12, 0, 0});
    Start();
    std::vector<std::string> shown;
    Open([&](TDialog& d) {
        shown = ListLines(d, kList);
        ClickButton(d, owl::IdCancel);
    });
    ASSERT_EQ(shown.size(), 3u);
    // rfind with position 0 can match only at the start of the line, so 0 means the line begins
    // with this text, its leading space included.
    EXPECT_EQ(shown[0].rfind(" DKSAVE3.SAV: Three ", 0), 0u) << shown[0];
    EXPECT_EQ(shown[1].rfind(" DKSAVE12.SAV: Twelve ", 0), 0u) << shown[1];
    EXPECT_EQ(shown[2].rfind(" DKSAVE0.SAV: Zero ", 0), 0u) << shown[2];
}

TEST_F(FileDlgTest, ListsEverySaveGameWithTheShownOneSelected) {
    WriteThreeSaves();
    Start();
    std::vector<std::string> shown;
    // The two start values differ, so the comparison at the end fails if the answerer never ran.
    int selected = -2;
    int shownLine = -1;
    const DialogRecord record = Open([&](TDialog& d) {
        shown = ListLines(d, kList);
        selected = SelectedLine(d, kList);
        shownLine = LineOf(d, "DKSAVE3.SAV");
        ClickButton(d, owl::IdCancel);
    });
    EXPECT_EQ(record.Caption, "Open save game");
    EXPECT_EQ(record.Parent, view);
    EXPECT_EQ(shown, ListedNow());
    ASSERT_EQ(shown.size(), 3u);
    for (const char* name : {"DKSAVE0.SAV", "DKSAVE3.SAV", "DKSAVE12.SAV"})
        EXPECT_EQ(std::ranges::count_if(
                      shown,
                      [&](const std::string& l) { return l.starts_with(std::string(" ") + name); }),
                  1)
            << name;
    EXPECT_EQ(selected, shownLine) << "the newest, which the view shows";
}

// The selection starts where the view stands, so OK at once keeps it; "1" is not "12".
TEST_F(FileDlgTest, TheLineOfTheShownSaveGameIsSelectedAndOkAtOnceKeepsIt) {
    WriteThreeSaves();
    gamewriter::SaveGame one = gamewriter::AnnaSave();
    one.saveName = "One";
    WriteSave("1", one);
    gamewriter::SetLastWriteTime(game.Saves() / "DKSAVE1.SAV", {1995, 1, 1, 12, 0, 0});
    Start();
    ASSERT_EQ(frame->GetCaption(), CaptionOf("3", "Three"));
    // 12 comes just before 1, so a match on the beginning of the suffix would leave the wrong line
    // selected. The first Open loads the file, the second looks at the selection and presses OK
    // without touching it.
    for (const auto& [file, suffix, name] : {std::tuple{"DKSAVE12.SAV", "12", "Twelve"},
                                             {"DKSAVE1.SAV", "1", "One"},
                                             {"DKSAVE0.SAV", "0", "Zero"}}) {
        Open([&](TDialog& d) {
            ClickListLine(d, kList, LineOf(d, file));
            ClickButton(d, owl::IdOk);
        });
        int selected = -2;
        int wanted = -1;
        EXPECT_EQ(Open([&](TDialog& d) {
                      selected = SelectedLine(d, kList);
                      wanted = LineOf(d, file);
                      ClickButton(d, owl::IdOk);
                  }).Result,
                  owl::IdOk);
        EXPECT_EQ(selected, wanted) << file;
        EXPECT_EQ(frame->GetCaption(), CaptionOf(suffix, name)) << file;
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(FileDlgTest, WithNothingShownTheFirstLineIsSelected) {
    WriteThreeSaves();
    std::filesystem::rename(game.Root() / "darkland.lst", game.Root() / "items.bak");
    Start();  // the item list is missing: nothing is shown
    ASSERT_TRUE(view->GetDocument().GetLines().empty());
    // Put back before the chooser opens, so that the empty document is all that is left of the
    // failed start.
    std::filesystem::rename(game.Root() / "items.bak", game.Root() / "darkland.lst");
    int selected = -2;
    Open([&](TDialog& d) {
        selected = SelectedLine(d, kList);
        ClickButton(d, owl::IdCancel);
    });
    EXPECT_EQ(selected, 0);
}

TEST_F(FileDlgTest, TheChosenLineGivesItsSuffix) {
    WriteThreeSaves();
    Start();
    // Save game 3 is loaded at the start and comes last here, so each choice has to change the
    // caption: 3 to 12, to 0, to 3.
    for (const auto& [file, suffix, name] : {std::tuple{"DKSAVE12.SAV", "12", "Twelve"},
                                             {"DKSAVE0.SAV", "0", "Zero"},
                                             {"DKSAVE3.SAV", "3", "Three"}}) {
        Open([&](TDialog& d) {
            ClickListLine(d, kList, LineOf(d, file));
            ClickButton(d, owl::IdOk);
        });
        EXPECT_EQ(frame->GetCaption(), CaptionOf(suffix, name)) << file;
        EXPECT_EQ(status.GetText(), "Total: 3 Quests");
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(FileDlgTest, CancelEscapeAndTheCloseBoxLoadNothing) {
    WriteThreeSaves();
    Start();
    // A copy, to be compared with the document's lines after each way of closing.
    const QuestList before = view->GetDocument().GetLines();
    for (const auto& close : std::vector<DialogResponder::Answerer>{
             [](TDialog& d) { ClickButton(d, owl::IdCancel); },
             [](TDialog& d) { PressDialogKey(d, owl::VkEscape); },
             [](TDialog& d) { ClickCloseBox(d); }}) {
        const DialogRecord record = Open([&](TDialog& d) {
            // Moves the selection off the loaded save game first. A close that wrongly acted as OK
            // would then load Twelve and change the caption.
            ClickListLine(d, kList, LineOf(d, "DKSAVE12.SAV"));
            close(d);
        });
        EXPECT_EQ(record.Result, owl::IdCancel);
        EXPECT_EQ(frame->GetCaption(), CaptionOf("3", "Three"));
        EXPECT_EQ(view->GetDocument().GetLines(), before);
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(FileDlgTest, ReturnIsOk) {
    WriteThreeSaves();
    Start();
    Open([&](TDialog& d) {
        // Not the loaded save game, so the caption can change only if Return takes the selected
        // line.
        ClickListLine(d, kList, LineOf(d, "DKSAVE0.SAV"));
        PressDialogKey(d, owl::VkReturn);
    });
    EXPECT_EQ(frame->GetCaption(), CaptionOf("0", "Zero"));
}

TEST_F(FileDlgTest, ADoubleClickOpensTheLine) {
    WriteThreeSaves();
    Start();
    bool stillOpen = true;
    const DialogRecord record = Open([&](TDialog& d) {
        DoubleClickListLine(d, kList, LineOf(d, "DKSAVE12.SAV"));
        // Asked inside the answerer, right after the double click and with no button pressed, so
        // it is the double click itself that closed the dialog. It starts as true so that an
        // answerer that never ran fails the test.
        stillOpen = IsShown(d);
    });
    EXPECT_FALSE(stillOpen);
    EXPECT_FALSE(record.LeftOpen);
    EXPECT_EQ(record.Result, owl::IdOk);
    EXPECT_EQ(frame->GetCaption(), CaptionOf("12", "Twelve"));
}

// Save games 0 to 39, each named after its number, in the order of the directory search; the
// save game of the first line is the newest, so the view shows it and its line is selected.
class ChooserKeysTest : public FileDlgTest {
protected:
    void WriteForty() {
        // Forty lines leave room for two Page Downs from the top, which the page test relies on.
        for (int i = 0; i < 40; ++i) {
            gamewriter::SaveGame save = gamewriter::AnnaSave();
            save.saveName = "Save" + std::to_string(i);
            WriteSave(std::to_string(i), save);
            gamewriter::SetLastWriteTime(game.Saves() / ("DKSAVE" + std::to_string(i) + ".SAV"),
                                         {1995, 1, 1, 12, 0, 0});
        }
        const std::string first = ListedNow().front();
        // The line starts with a space, so the name begins at 1 and its length is the place of
        // ".SAV" plus 3. In " DKSAVE0.SAV: " that place is 8, and 11 characters give
        // "DKSAVE0.SAV".
        gamewriter::SetLastWriteTime(game.Saves() / first.substr(1, first.find(".SAV") + 3),
                                     {1996, 1, 1, 12, 0, 0});
        Start();
    }

    // The line selected after each key, pressed one after the other from the dialog's start.
    std::vector<int> SelectionsAfter(const std::vector<unsigned>& keys) {
        std::vector<int> selections;
        // One dialog takes the whole row of keys, so each entry builds on the one before.
        Open([&](TDialog& d) {
            for (const unsigned key : keys) {
                PressDialogKey(d, key);
                selections.push_back(SelectedLine(d, kList));
            }
            ClickButton(d, owl::IdCancel);
        });
        return selections;
    }
};

TEST_F(ChooserKeysTest, ListHasTheFocusWithTheFirstLineSelectedAndTabGoesRound) {
    WriteForty();
    std::vector<int> focused;
    int selected = -1;
    Open([&](TDialog& d) {
        focused.push_back(FocusedControl(d));
        selected = SelectedLine(d, kList);
        // Three controls take the focus, so the third Tab has to come back to the list.
        for (int i = 0; i < 3; ++i) {
            PressDialogKey(d, owl::VkTab);
            focused.push_back(FocusedControl(d));
        }
        ClickButton(d, owl::IdCancel);
    });
    EXPECT_EQ(focused, (std::vector<int>{kList, owl::IdOk, owl::IdCancel, kList}));
    EXPECT_EQ(selected, 0);
}

TEST_F(ChooserKeysTest, ArrowsHomeEndAndPagesMoveTheSelection) {
    WriteForty();
    const std::vector<int> moves =
        SelectionsAfter({owl::VkDown, owl::VkDown, owl::VkUp, owl::VkEnd, owl::VkUp, owl::VkHome,
                         owl::VkUp, owl::VkNext});
    ASSERT_EQ(moves.size(), 8u);
    EXPECT_EQ(std::vector<int>(moves.begin(), moves.begin() + 7),
              (std::vector<int>{1, 2, 1, 39, 38, 0, 0}));
    const int page = moves[7];
    EXPECT_GT(page, 1) << "Page Down moves by a page of lines";
    EXPECT_LT(page, 39);
    EXPECT_EQ(SelectionsAfter({owl::VkNext, owl::VkNext, owl::VkPrior}),
              (std::vector<int>{page, 2 * page, page}));
}

TEST_F(ChooserKeysTest, ReturnOpensTheSelectedLineAndEscapeCancels) {
    WriteForty();
    std::string wanted;
    Open([&](TDialog& d) {
        PressDialogKey(d, owl::VkDown);
        PressDialogKey(d, owl::VkDown);
        wanted = ListLines(d, kList).at(2);
        PressDialogKey(d, owl::VkReturn);
    });
    // The suffix starts at 7, after the space and "DKSAVE". In " DKSAVE17.SAV" the extension is at
    // 9, so 9 - 7 = 2 characters give "17".
    const std::string suffix = wanted.substr(7, wanted.find(".SAV") - 7);
    EXPECT_EQ(frame->GetCaption(),
              "Zarvik - DKSAVE" + suffix + ".SAV: Save" + suffix + " Ulm 1401/4/2 hour 14");

    const std::string caption = frame->GetCaption();
    const DialogRecord cancelled = Open([](TDialog& d) {
        // Selects a different line first, so that an Escape that opened it would show in the
        // caption.
        PressDialogKey(d, owl::VkDown);
        PressDialogKey(d, owl::VkEscape);
    });
    EXPECT_EQ(cancelled.Result, owl::IdCancel);
    EXPECT_EQ(frame->GetCaption(), caption);
}

TEST_F(FileDlgTest, LinesAreShownWholeAndScrollSideways) {
    gamewriter::SaveGame save = gamewriter::AnnaSave();
    // Eighty wide letters make the line broader than the list, which must then scroll sideways and
    // not cut it off.
    save.locationText = std::string(80, 'W');
    WriteSave("1", save);
    Start();
    int range = 0;
    Open([&](TDialog& d) {
        range = SidewaysRange(d, kList);
        ClickButton(d, owl::IdCancel);
    });
    EXPECT_GT(range, 0);
}

TEST_F(FileDlgTest, NoSaveDirectoryShowsTheBoxThenAnEmptyList) {
    std::filesystem::remove_all(game.Saves());
    Start();
    ASSERT_EQ(boxes.Boxes().size(), 1u);  // the first Reload's
    std::size_t boxesWhenShown = 0;
    // Not empty at first, so the check for an empty list cannot pass unless the list was really
    // read.
    std::vector<std::string> shown = {"not looked at"};
    const TDialog* chooser = nullptr;
    const DialogRecord record = Open([&](TDialog& d) {
        // Kept to compare with the owner of the box. The dialog is closed by then, so the pointer
        // must not be followed.
        chooser = &d;
        boxesWhenShown = boxes.Boxes().size();
        shown = ListLines(d, kList);
        ClickButton(d, owl::IdOk);
    });
    EXPECT_EQ(boxesWhenShown, 2u) << "the box comes before the dialog";
    ASSERT_EQ(boxes.Boxes().size(), 2u) << "OK on the empty list loads nothing";
    EXPECT_EQ(boxes.Boxes()[1].Text, "Couldn't find a savegame (.\\SAVES\\DKSAVE0.SAV).");
    EXPECT_EQ(boxes.Boxes()[1].Caption, "File Error");
    EXPECT_EQ(boxes.Boxes()[1].Type, owl::MbOk | owl::MbIconWarning);
    // The chooser owns its box even though the box comes up before the list can be seen.
    EXPECT_EQ(boxes.Boxes()[1].Owner, chooser);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(record.Result, owl::IdOk);
    EXPECT_TRUE(view->GetDocument().GetLines().empty());
    EXPECT_EQ(frame->GetCaption(), "Zarvik");
}

TEST_F(FileDlgTest, AnUnreadableSaveGameIsNamedAndNoLineIsShown) {
    WriteThreeSaves();
    Start();
    const std::vector<std::string> order = ListedNow();
    // The second of three lines, so one save game is read before the failure and one would come
    // after it.
    const std::string middle = order[1].substr(1, order[1].find(".SAV") + 3);
    // Set after Start and ListedNow, which need to open the files. The backslash in front makes
    // the whole file name match, not just its end.
    crt::SetOpenFailureForTests(
        [&](std::string_view path) { return path.ends_with("\\" + middle); });
    std::vector<std::string> shown = {"not looked at"};
    Open([&](TDialog& d) {
        shown = ListLines(d, kList);
        ClickButton(d, owl::IdOk);
    });
    // The failure holds for later opens too until it is cleared, and its lambda refers to middle,
    // a local of this test.
    crt::SetOpenFailureForTests(nullptr);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Text, "Couldn't open \".\\SAVES\\" + middle + "\".");
    EXPECT_EQ(boxes.Boxes()[0].Caption, "File Error");
    EXPECT_TRUE(shown.empty()) << "not even the line gathered before it";
    EXPECT_EQ(frame->GetCaption(), CaptionOf("3", "Three"));
}

TEST_F(FileDlgTest, EveryOpenListsWhatIsThereThen) {
    WriteSave("3", gamewriter::AnnaSave());
    Start();
    std::vector<std::string> first, second;
    Open([&](TDialog& d) {
        first = ListLines(d, kList);
        ClickButton(d, owl::IdCancel);
    });
    // Added while the view is running and without a Reload, so the second dialog can show it only
    // by searching the directory again.
    WriteSave("7", gamewriter::AnnaSave());
    Open([&](TDialog& d) {
        second = ListLines(d, kList);
        ClickButton(d, owl::IdCancel);
    });
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(second, ListedNow());
    EXPECT_EQ(second.size(), 2u);
}

// The chooser as the template places it, in the dialog units of its font.
TEST_F(FileDlgTest, ChooserIsPlacedInDialogUnits) {
    WriteThreeSaves();
    Start();
    Open([&](TDialog& d) {
        const TDialogTemplate& t = *d.GetTemplate();
        TRect size{0, 0, 259, 194};
        // Turns dialog units into pixels in place, by the dialog's own font, so the test needs no
        // pixel sizes of its own.
        d.MapDialogRect(size);
        EXPECT_EQ(ClientSize(d), (TSize{size.right, size.bottom}));
        // Left, top, right and bottom in the order of the template: the list, 228 by 154 units,
        // then OK and Cancel, 50 by 14 each.
        const std::vector<TRect> units = {
            {16, 9, 244, 163}, {60, 172, 110, 186}, {149, 172, 199, 186}};
        // Stops here if the counts differ, as the loop uses one index for both the units and the
        // dialog's controls.
        ASSERT_EQ(t.Items.size(), units.size());
        for (std::size_t i = 0; i < units.size(); ++i) {
            TRect place = units[i];
            d.MapDialogRect(place);
            EXPECT_EQ(ControlRect(d, i), place) << i;
        }
        // 1 and 2 are places in the template, as in the loop above, not control ids.
        EXPECT_EQ(ControlText(d, 1), "OK");
        EXPECT_EQ(ControlText(d, 2), "Cancel");
        ClickButton(d, owl::IdCancel);
    });
}

}  // namespace
