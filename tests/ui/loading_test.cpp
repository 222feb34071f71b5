// Loading: caption, quest count, the list emptied before it is refilled, failures that change
// nothing and say so in one "File Error" box, the start without any save game.
#include "quest_view_fixture.h"

#include "core/last_error.h"
#include "platform/owl/message_box_types.h"
#include "platform/owl/point.h"
#include "platform/owl/testing/input.h"
#include "platform/owl/virtual_keys.h"
#include "ui/zarvikapp.h"

#include <filesystem>

using namespace core;

namespace {

// Loads save games into the quest view and compares the document's lines, the caption, the quest
// count and the recorded message boxes with what each load should leave. Most tests write their
// files first and then call Start, which already performs one load; later loads come from
// CmReload, command 201 or LoadSaveGame. A failed load must add exactly one box and leave the
// earlier contents alone. The last test builds ZarvikApp itself instead of using the view fixture,
// to cover the real start-up.
const char* const kNoSaveGame = "Couldn't find a savegame (.\\SAVES\\DKSAVE0.SAV).";

TEST_F(QuestViewTest, LoadSetsCaptionQuestCountAndLines) {
    WriteSave("3", gamewriter::AnnaSave());
    Start();
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(frame->GetCaption(), "Zarvik - DKSAVE3.SAV: Anna Ulm 1401/4/2 hour 14");
    EXPECT_EQ(status.GetText(), "Total: 3 Quests");
    EXPECT_EQ(view->GetDocument().GetLines(), gamewriter::AnnaQuestList());
}

TEST_F(QuestViewTest, ATabInTheSaveNameShowsAsABlankInTheCaptionOnly) {
    gamewriter::SaveGame save = gamewriter::AnnaSave();
    save.saveName = "An\tna\t";
    WriteSave("3", save);
    Start();
    // Each tab becomes one blank and none is trimmed: the tab at the end of the name and the
    // separator before "Ulm" give two blanks in a row.
    EXPECT_EQ(frame->GetCaption(), "Zarvik - DKSAVE3.SAV: An na  Ulm 1401/4/2 hour 14");
    EXPECT_EQ(view->GetDocument().GetLines().front(),
              "Quests for DKSAVE3.SAV: An\tna\t Ulm 1401/4/2 hour 14")
        << "the list keeps the save game's own text";
}

TEST_F(QuestViewTest, ReloadEmptiesTheListBeforeRefillingIt) {
    WriteSave("3", gamewriter::AnnaSave());
    Start();
    // Reloads twice, by direct call and by command; lines left over from an earlier load would
    // show up as repeats in the list.
    view->CmReload();
    view->SendMessage(owl::WmCommand, 201, 0);
    EXPECT_EQ(view->GetDocument().GetLines(), gamewriter::AnnaQuestList());
    EXPECT_EQ(status.GetText(), "Total: 3 Quests");
}

TEST_F(QuestViewTest, ReloadShowsTheNewestSaveGame) {
    WriteSave("3", gamewriter::AnnaSave());
    WriteSave("7", RepeatedSave(2));
    // Explicit dates decide which save is newest, as two files written moments apart could carry
    // the same time.
    gamewriter::SetLastWriteTime(game.Saves() / "DKSAVE3.SAV", {1999, 1, 1, 10, 0, 0});
    gamewriter::SetLastWriteTime(game.Saves() / "DKSAVE7.SAV", {2001, 1, 1, 10, 0, 0});
    Start();
    // RepeatedSave(2) holds Anna's three quests twice, hence 6; the 30 repeats in the next test
    // give 90.
    EXPECT_EQ(status.GetText(), "Total: 6 Quests");
    EXPECT_EQ(frame->GetCaption().rfind("Zarvik - DKSAVE7.SAV: ", 0), 0u);
}

TEST_F(QuestViewTest, FailedReloadAfterAGoodOneChangesNothing) {
    WriteSave("1", RepeatedSave(30));
    Start(300, 200);
    // Moves away from the starting position in a window too small for 90 quests, so a failed
    // reload that reset the position would be noticed.
    PressKey(*view, owl::VkEnd, true);
    const TPoint position = Position();
    const std::string caption = frame->GetCaption();
    const QuestList lines = view->GetDocument().GetLines();

    std::filesystem::remove_all(game.Saves());
    view->CmReload();

    ASSERT_EQ(boxes.Boxes().size(), 1u);
    // The message names DKSAVE0.SAV although DKSAVE1.SAV was loaded before: with no save to be
    // found, the reload does not fall back on the last name.
    EXPECT_EQ(boxes.Boxes()[0].Text, kNoSaveGame);
    EXPECT_EQ(boxes.Boxes()[0].Caption, "File Error");
    EXPECT_EQ(boxes.Boxes()[0].Type, owl::MbOk | owl::MbIconWarning);
    EXPECT_EQ(boxes.Boxes()[0].Owner, view);
    EXPECT_EQ(view->GetDocument().GetLines(), lines);
    EXPECT_EQ(frame->GetCaption(), caption);
    EXPECT_EQ(status.GetText(), "Total: 90 Quests");
    EXPECT_EQ(Position(), position);
}

TEST_F(QuestViewTest, SaveGameThatCannotBeOpenedIsReportedWithItsReason) {
    WriteSave("3", gamewriter::AnnaSave());
    Start();
    // Save 3 still exists, so its load now fails for want of the item list, while save 9 has no
    // file at all.
    std::filesystem::remove(game.Root() / "darkland.lst");
    view->LoadSaveGame("3");
    view->LoadSaveGame("9");
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    // LastError keeps the latest failure, so only the second box can be compared with it; the
    // first is merely checked for having a text.
    EXPECT_EQ(boxes.Boxes()[1].Text, LastError());
    EXPECT_NE(boxes.Boxes()[0].Text, "");
    for (const MessageBoxRecord& box : boxes.Boxes()) {
        EXPECT_EQ(box.Caption, "File Error");
        EXPECT_EQ(box.Type, owl::MbOk | owl::MbIconWarning);
    }
    EXPECT_EQ(view->GetDocument().GetLines(), gamewriter::AnnaQuestList());
    EXPECT_EQ(status.GetText(), "Total: 3 Quests");
}

TEST_F(QuestViewTest, SaveGameCutShortIsReportedAndTheViewKeepsWhatItShowed) {
    WriteSave("3", gamewriter::AnnaSave());
    gamewriter::SetLastWriteTime(game.Saves() / "DKSAVE3.SAV", {1999, 1, 1, 10, 0, 0});
    Start();
    const std::string caption = frame->GetCaption();
    std::vector<std::uint8_t> cut = gamewriter::SaveGameBytes(RepeatedSave(2));
    cut.resize(cut.size() / 2);
    game.WriteSaveBytes("DKSAVE7.SAV", cut);
    // Dated after DKSAVE3.SAV so that the reload by command picks the cut file too, and both ways
    // of loading must give the same report.
    gamewriter::SetLastWriteTime(game.Saves() / "DKSAVE7.SAV", {2001, 1, 1, 10, 0, 0});

    view->LoadSaveGame("7");
    view->SendMessage(owl::WmCommand, 201, 0);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    for (const MessageBoxRecord& box : boxes.Boxes()) {
        // rfind with position 0 tests for a prefix: the size found in the file is checked exactly,
        // the expected size after it is left open.
        EXPECT_EQ(box.Text.rfind("The savegame \".\\SAVES\\DKSAVE7.SAV\" ends early: it has " +
                                     std::to_string(cut.size()) + " of its ",
                                 0),
                  0u)
            << box.Text;
        EXPECT_EQ(box.Caption, "File Error");
        EXPECT_EQ(box.Type, owl::MbOk | owl::MbIconWarning);
    }
    EXPECT_EQ(view->GetDocument().GetLines(), gamewriter::AnnaQuestList());
    EXPECT_EQ(frame->GetCaption(), caption);
    EXPECT_EQ(status.GetText(), "Total: 3 Quests");
}

TEST_F(QuestViewTest, NoSaveGameAtStartGivesOneBoxAndABlankView) {
    Start();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Text, kNoSaveGame);
    EXPECT_EQ(boxes.Boxes()[0].Caption, "File Error");
    EXPECT_EQ(boxes.Boxes()[0].Type, owl::MbOk | owl::MbIconWarning);
    EXPECT_TRUE(view->GetDocument().GetLines().empty());
    EXPECT_TRUE(PaintNow().empty());
    EXPECT_EQ(frame->GetCaption(), "Zarvik");
    // With nothing loaded the count is blank, not a total of zero.
    EXPECT_EQ(status.GetText(), "");
}

TEST_F(QuestViewTest, SaveDialogDataHoldsTheExportSettings) {
    Start();
    const TOpenSaveDialog::TData& data = view->GetSaveDialogData();
    // Asks before replacing a file, and takes names of files that do not exist yet.
    EXPECT_EQ(data.Flags, 0x0006u);
    EXPECT_NE(data.Filter.find("Text Files (*.txt)|*.txt|"), std::string::npos);
    EXPECT_NE(data.Filter.find("Text Files, UTF-8 (*.txt)|*.txt|"), std::string::npos);
    // The first entry has 25 characters and the second 32, separators included, which makes 57; a
    // third file type or a stray character would change the sum.
    EXPECT_EQ(data.Filter.size(), 57u) << "the two types, and nothing else";
    EXPECT_EQ(data.FilterIndex, 1);
    EXPECT_EQ(data.InitialDir, "");
    EXPECT_EQ(data.DefExt, "txt");
    EXPECT_EQ(data.FileName, "");
}

TEST_F(QuestViewTest, StartDirectoryIsTheDirectoryAtConstruction) {
    Start();
    // Compared as paths, so that a different spelling of the separators does not matter.
    EXPECT_EQ(std::filesystem::path(view->GetDocument().GetGameDirectory()),
              std::filesystem::canonical(game.Root()));
}

// The program's own start-up: the frame at its place with its caption, the view as its
// client, without a status gadget, and the first load done from the message loop.
TEST(ZarvikAppStart, FrameWithTheViewLoadsTheNewestSaveGame) {
    TemporaryHome home;  // no place kept from an earlier run
    gamewriter::GameDirectory game;
    // Must come before the app is built, because the view takes the current directory as its game
    // directory at construction.
    game.Enter();
    game.WriteItemList(gamewriter::ExampleItems());
    game.WriteSave("DKSAVE3.SAV", gamewriter::AnnaSave());
    MessageBoxRecorder boxes;
    // Declared last and so destroyed first, while the game directory, the home and the box
    // recorder still exist.
    ZarvikApp app;
    ASSERT_TRUE(app.Start());
    TFrameWindow* frame = app.GetMainWindow();
    ASSERT_NE(frame, nullptr);
    // Still the bare caption: the first load waits for the message loop, and the save's name
    // appears only after RunUntilIdle below.
    EXPECT_EQ(frame->GetCaption(), "Zarvik");
    // The default place and size, which hold only because the fresh home has no stored ones.
    EXPECT_EQ(frame->Attr.X, 75);
    EXPECT_EQ(frame->Attr.Y, 50);
    EXPECT_EQ(frame->Attr.W, 650);
    EXPECT_EQ(frame->Attr.H, 450);
    auto* view = dynamic_cast<DrawWindow*>(frame->GetClientWindow());
    ASSERT_NE(view, nullptr);
    app.RunUntilIdle();
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(frame->GetCaption(), "Zarvik - DKSAVE3.SAV: Anna Ulm 1401/4/2 hour 14");
    EXPECT_EQ(view->GetDocument().GetLines(), gamewriter::AnnaQuestList());
}

}  // namespace
