// The quest list of one save game: the worked example, which records are listed, the three
// kinds of line, dates, numbering, places, counts and shifts, and the reader's failures.
#include "core/quest_reader.h"

#include "core/last_error.h"
#include "platform/crt/testing/stand_ins.h"
#include "reader_fixture.h"

#include <gtest/gtest.h>

using namespace core;

namespace {

using gamewriter::AnnaQuestList;
using gamewriter::AnnaSave;
using gamewriter::Event;
using gamewriter::kAugsburg;
using gamewriter::kEckburg;
using gamewriter::kUlm;
using gamewriter::SaveGame;

// Return Silver Cup to Fugger at Ulm, due 1402/03/15.
Event ReturnQuest() {
    Event event;
    event.startYear = 1401;
    event.dueDay = 15;
    // Months count from 0 in the record and print one higher, so 2 is March, 03 in the line.
    event.dueMonth = 2;
    event.dueYear = 1402;
    event.giver = 8;
    event.place = kUlm;
    event.home = kAugsburg;
    event.item = 1;
    return event;
}

// A quest without an item, which is listed because of its test fields: a test34 of 7, a test44 of
// 1 or a test42 of 0 would each take it off the list.
Event Raubritter() {
    Event event = ReturnQuest();
    event.item = 0;
    event.test34 = 8;
    event.test42 = 5;
    event.test44 = 2;
    return event;
}

// The lines behind the title line.
QuestList Body(const QuestList& list) {
    // The list must hold at least its title line; on an empty one begin() + 1 would be past the
    // end.
    return QuestList(list.begin() + 1, list.end());
}

TEST_F(ReaderTest, WorkedExampleComesOutExactly) {
    EXPECT_EQ(Load(AnnaSave(), "3"), AnnaQuestList());
    EXPECT_EQ(quests, 3);
    EXPECT_EQ(TitleLine(), AnnaQuestList().front());
}

// Being listed takes a giver of 0 or more, a due year other than the start year, and either an
// item other than 0 or the Raubritter values. The cases that are not listed break one condition of
// an event that would be, so that condition alone decides.
TEST_F(ReaderTest, ListsRecordsWithAnItemOrTheRaubritterValues) {
    struct Case {
        const char* what;
        Event event;
        bool listed;
    };
    std::vector<Case> cases = {
        {"item", ReturnQuest(), true},
        {"raubritter", Raubritter(), true},
    };
    auto add = [&](const char* what, Event event, bool listed) {
        cases.push_back({what, event, listed});
    };
    Event e = ReturnQuest();
    e.giver = -1;
    add("negative giver", e, false);
    e = Raubritter();
    e.giver = -1;
    add("negative giver, raubritter", e, false);
    e = ReturnQuest();
    e.dueYear = e.startYear;
    add("due year is start year", e, false);
    e = Raubritter();
    e.dueYear = e.startYear = 1499;
    add("raubritter due year is start year", e, false);
    e = ReturnQuest();
    e.item = 0;
    add("no item", e, false);
    e = Raubritter();
    e.test44 = 1;
    add("test 44 is 1", e, false);
    e = Raubritter();
    e.test34 = 7;
    add("test 34 is 7", e, false);
    e = Raubritter();
    e.test42 = 0;
    add("test 42 is 0", e, false);
    e = Raubritter();
    // Below zero still counts: test42 is compared with zero, not tested for being positive.
    e.test42 = -1;
    add("test 42 is -1", e, true);
    e = ReturnQuest();
    // Giver 0 is the lowest one listed, and a negative item still counts as an item here even
    // though it has no name.
    e.giver = 0;
    e.item = -7;
    add("negative item", e, true);

    for (const auto& c : cases) {
        const QuestList list = Load(WithEvents({c.event}));
        EXPECT_EQ(quests, c.listed ? 1 : 0) << c.what;
        EXPECT_EQ(list.size() > 1, c.listed) << c.what;
    }
}

// The due year picks the form of an item quest. Below 1499 it is Return with a "by" date; at 1499
// it is Get, with the start date and a second line for the home; above 1499 it is Return with the
// start date and no home. A Raubritter quest has its home line with a due date as well as without,
// and a line of one blank ends each quest.
TEST_F(ReaderTest, KindsOfQuestLineAndTheirDates) {
    struct Case {
        const char* what;
        Event event;
        QuestList body;
    };
    std::vector<Case> cases;
    Event e = ReturnQuest();
    e.dueYear = 1498;
    cases.push_back(
        {"due 1498", e, {"  1: Return Silver Cup to Fugger at Ulm by 1498/03/15 ", " "}});
    e = ReturnQuest();
    e.dueYear = 1499;
    e.startDay = 7;
    e.startMonth = 11;
    cases.push_back({"due 1499",
                     e,
                     {"  1: Get Silver Cup from Ulm [from 1401/12/07]",
                      "     Deliver to Fugger at Augsburg", " "}});
    e.dueYear = 1500;
    cases.push_back(
        {"due 1500", e, {"  1: Return Silver Cup to Fugger at Ulm [from 1401/12/07]", " "}});
    e = Raubritter();
    e.dueYear = 1499;
    cases.push_back({"raubritter due 1499",
                     e,
                     {"  1: Raubritter Quest - go to - Ulm [from 1401/01/01]",
                      "     Report to Fugger at Augsburg", " "}});
    e = ReturnQuest();
    e.dueYear = 32767;
    // Years are padded with blanks to four places, months and days with zeros to two: -5 gets two
    // blanks in front, month -1 plus one gives 00, and day 123 runs over to three digits.
    e.startYear = -5;
    e.startMonth = -1;
    e.startDay = 123;
    cases.push_back(
        {"odd start date", e, {"  1: Return Silver Cup to Fugger at Ulm [from   -5/00/123]", " "}});
    e = ReturnQuest();
    e.dueYear = 7;
    e.dueMonth = -3;
    e.dueDay = 0;
    cases.push_back(
        {"odd due date", e, {"  1: Return Silver Cup to Fugger at Ulm by    7/-2/00 ", " "}});
    // Where the year leaves four digits and the month or day two.
    e = ReturnQuest();
    e.dueYear = 999;
    e.dueMonth = 98;
    e.dueDay = 99;
    cases.push_back(
        {"three-digit year", e, {"  1: Return Silver Cup to Fugger at Ulm by  999/99/99 ", " "}});
    e.dueYear = 1000;
    // 98 printed as 99 above; 99 plus one is 100, so the month widens the line by one place.
    e.dueMonth = 99;
    cases.push_back(
        {"three-digit month", e, {"  1: Return Silver Cup to Fugger at Ulm by 1000/100/99 ", " "}});
    e = ReturnQuest();
    e.dueYear = 1500;
    e.startYear = 9999;
    e.startMonth = 8;
    e.startDay = 9;
    cases.push_back(
        {"year 9999", e, {"  1: Return Silver Cup to Fugger at Ulm [from 9999/09/09]", " "}});
    e.startYear = 10000;
    cases.push_back({"five-digit year",
                     e,
                     {"  1: Return Silver Cup to Fugger at Ulm [from 10000/09/09]", " "}});

    for (const auto& c : cases) {
        EXPECT_EQ(Body(Load(WithEvents({c.event}))), c.body) << c.what;
        EXPECT_EQ(quests, 1) << c.what;
    }
}

TEST_F(ReaderTest, QuestNumberTakesThreePlaces) {
    std::vector<Event> events;
    for (int i = 0; i < 101; ++i) {
        events.push_back(ReturnQuest());
        if (i % 2 == 0) {  // records that are not listed do not use up a number
            Event skipped = ReturnQuest();
            skipped.giver = -1;
            events.push_back(skipped);
        }
    }
    const QuestList list = Load(WithEvents(events));
    EXPECT_EQ(quests, 101);
    // The title and two lines for each quest make 203. Quest n is at index 2 * (n - 1) + 1, so the
    // tenth is at 19 and the hundredth at 199.
    ASSERT_EQ(list.size(), 1u + 2 * 101);
    EXPECT_EQ(list[1].substr(0, 5), "  1: ");
    EXPECT_EQ(list[2 * 9 + 1].substr(0, 5), " 10: ");
    EXPECT_EQ(list[2 * 99 + 1].substr(0, 5), "100: ");
    EXPECT_EQ(list[2 * 100 + 1].substr(0, 5), "101: ");
}

TEST_F(ReaderTest, CitiesHaveNoNearestCityPartAndOtherPlacesHave) {
    SaveGame save = WithEvents({});
    save.locations[91] = {100, 210, "Lastcity"};
    // Slot 92 is the first behind the cities, so this place gets the part in brackets that slot 91
    // does not. Its y is 4 less than Lastcity's, and less y is farther north.
    save.locations[92] = {100, 206, "Firstplace"};
    const struct {
        int place;
        const char* line;
    } cases[] = {
        {91, "  1: Return Silver Cup to Fugger at Lastcity by 1402/03/15 "},
        {92,
         "  1: Return Silver Cup to Fugger at Firstplace (N of Lastcity, S of Ulm) by 1402/03/15 "},
        {kEckburg,
         "  1: Return Silver Cup to Fugger at Eckburg (N of Ulm, SE of Augsburg) by 1402/03/15 "},
        {-1, "  1: Return Silver Cup to Fugger at <invalid index> by 1402/03/15 "},
        {420, "  1: Return Silver Cup to Fugger at <invalid index> by 1402/03/15 "},
        {32767, "  1: Return Silver Cup to Fugger at <invalid index> by 1402/03/15 "},
    };
    for (const auto& c : cases) {
        Event event = ReturnQuest();
        event.place = static_cast<std::int16_t>(c.place);
        save.events = {event};
        EXPECT_EQ(Load(save)[1], c.line) << c.place;
    }
}

TEST_F(ReaderTest, HomeSlotOutsideTheTableIsInvalid) {
    Event event = Raubritter();
    event.home = 420;
    EXPECT_EQ(Load(WithEvents({event}))[2], "     Report to Fugger at <invalid index>");
}

TEST_F(ReaderTest, ShiftMovesTheEventBlock) {
    SaveGame save = AnnaSave();
    save.shift = 2;
    // Makes sure the written file really has its events moved; otherwise a reader that ignored the
    // shift would pass too.
    ASSERT_EQ(gamewriter::EventRecordOffset(save, 0), 1503u);
    EXPECT_EQ(Body(Load(save, "3")), Body(AnnaQuestList()));

    save.shift = 255;
    EXPECT_EQ(Body(Load(save, "3")), Body(AnnaQuestList()));
}

TEST_F(ReaderTest, NoEventsGivesNoLinesButLoadsThePlaces) {
    SaveGame save = AnnaSave();
    save.events.clear();
    EXPECT_EQ(Load(save), QuestList{"Quests for DKSAVE1.SAV: Anna Ulm 1401/4/2 hour 14"});
    EXPECT_EQ(quests, 0);
    // The places stand behind the events in the file, and an empty event block must not keep them
    // from being read.
    EXPECT_EQ(LocationName(kUlm), "Ulm");
}

TEST_F(ReaderTest, MoreThan420LocationsFillTheTable) {
    SaveGame save = AnnaSave();
    // 92 cities and 408 other places make 500, so the file has 80 more than the table's 420 slots;
    // the last one kept is 419.
    save.locations = gamewriter::FarAwayWorld(500 - 92);
    Event event = Raubritter();
    event.home = 419;
    save.events = {event};
    Load(save);
    EXPECT_EQ(LocationName(419), "Place419");
    EXPECT_EQ(LocationName(420), "<invalid index>");
    EXPECT_EQ(OpenedSaveGame().locations.X(419), 25000 + 10 * (419 - 92));
}

TEST_F(ReaderTest, EachLoadClearsTheSlotsItDoesNotRead) {
    SaveGame big = AnnaSave();
    big.locations = gamewriter::FarAwayWorld(300);
    Load(big, "1");
    ASSERT_EQ(LocationName(200), "Place200");

    SaveGame small = AnnaSave();
    small.locations.resize(60);
    Event toStale = Raubritter();
    // Both slots are past the 60 places of the small save, and 200 is past the cities too, so its
    // line also names cities, from slots that were cleared.
    toStale.place = 200;
    toStale.home = 70;
    small.events = {toStale};
    const QuestList list = Load(small, "2");
    EXPECT_EQ(LocationName(200), "");
    EXPECT_EQ(LocationName(70), "");
    EXPECT_EQ(LocationName(59), "City59");
    EXPECT_EQ(OpenedSaveGame().locations.X(200), 0);
    EXPECT_EQ(OpenedSaveGame().locations.Y(91), 0);
    // Every cleared city lies at (0, 0), like the cleared place: slot 60 is the first of them.
    EXPECT_EQ(list[1], "  1: Raubritter Quest - go to -  (W of , W of ) by 1402/03/15 ");
    EXPECT_EQ(list[2], "     Report to Fugger at ");
}

// The words the map draws a place by, and how many slots the save game filled.
TEST_F(ReaderTest, PlacesKeepTheirKindAndArrivalWords) {
    SaveGame save = AnnaSave();
    save.locations.resize(95);
    save.locations[93].icon = 26;
    save.locations[93].arrival = 0x62;
    save.locations[94].icon = -2;
    save.locations[94].arrival = 7;
    Load(save, "1");
    // The reference is taken once and read again after the second load, so it relies on
    // OpenedSaveGame() keeping its table in the same place.
    const LocationTable& table = OpenedSaveGame().locations;
    EXPECT_EQ(table.Count(), 95);
    EXPECT_EQ(table.At(93).icon, 26);
    EXPECT_EQ(table.At(93).arrival, 0x62);
    // The word is kept without a sign: -2 comes back as 65534.
    EXPECT_EQ(table.At(94).icon, 0xFFFE);
    EXPECT_EQ(table.At(94).arrival, 7);
    EXPECT_EQ(table.At(95).icon, 0) << "past the save game's own";
    EXPECT_EQ(table.At(420).icon, 0) << "outside the table";

    save.locations.resize(40);
    Load(save, "2");
    EXPECT_EQ(table.Count(), 40);
    EXPECT_EQ(table.At(93).icon, 0);
}

TEST_F(ReaderTest, GiverTitles) {
    const char* titles[] = {"Merchant",       "#1",         "#2",     "#3",
                            "Foreign Trader", "Pharmacist", "Medici", "Hanseatic League",
                            "Fugger",         "Schulz",     "Mayor",  "#11"};
    for (int giver = 0; giver < 14; ++giver) {
        Event event = ReturnQuest();
        event.giver = static_cast<std::int16_t>(giver);
        // Numbers from 12 on have no entry in titles and come out as # and the number, like the
        // untitled ones inside it; 12 and 13 take that branch.
        const std::string title = giver < 12 ? titles[giver] : "#" + std::to_string(giver);
        EXPECT_EQ(Load(WithEvents({event}))[1],
                  "  1: Return Silver Cup to " + title + " at Ulm by 1402/03/15 ");
    }
    Event event = Raubritter();
    event.giver = 32767;
    EXPECT_EQ(Load(WithEvents({event}))[2], "     Report to #32767 at Augsburg");
}

TEST_F(ReaderTest, ItemNames) {
    const std::string full(46, 'Z');
    game.WriteItemList({"Healing Potion", "K{se|", full, "Sealed Letter"});
    const struct {
        int item;
        std::string name;
    } cases[] = {
        {1, "K{se|"},  // item names are not converted
        {2, full},     // a name without a zero byte keeps all 46 characters
        {3, "Sealed Letter"},
        {4, "<invalid index>"},  // record 4 would start at the end of the list
        {-1, "<invalid index>"},
        {-32768, "<invalid index>"},
        {32767, "<invalid index>"},
    };
    for (const auto& c : cases) {
        Event event = ReturnQuest();
        event.item = static_cast<std::int16_t>(c.item);
        EXPECT_EQ(Load(WithEvents({event}))[1],
                  "  1: Return " + c.name + " to Fugger at Ulm by 1402/03/15 ")
            << c.item;
    }
}

TEST_F(ReaderTest, ItemRecordCutShortKeepsItsBytes) {
    auto items = gamewriter::ItemListBytes(gamewriter::ExampleItems());
    // Three bytes in front, three whole records of 46 and 5 bytes of the fourth, 146 in all: item
    // 3 begins at 141 and has just "Seale" left.
    items.resize(3 + 46 * 3 + 5);
    gamewriter::WriteFile(game.Root() / "darkland.lst", items);
    Event event = ReturnQuest();
    event.item = 3;
    EXPECT_EQ(Load(WithEvents({event}))[1], "  1: Return Seale to Fugger at Ulm by 1402/03/15 ");
}

TEST_F(ReaderTest, LocationNamesAreConvertedAndEndAtZeroOrTwentyBytes) {
    SaveGame save = AnnaSave();
    save.locations[kUlm].name = "K{ln";
    // The six bytes of "L|beck" and 14 letters fill the 20 bytes, so the name ends at N;
    // converting changes a byte for a byte and does not move the cut.
    save.locations[kAugsburg].name = "L|beckABCDEFGHIJKLMNOPQRS";
    Load(save);
    EXPECT_EQ(LocationName(kUlm), "K\xF6ln");
    // The literal is split because b, e and c are hex digits and would be read as part of the \xFC
    // escape.
    EXPECT_EQ(LocationName(kAugsburg), "L\xFC"
                                       "beckABCDEFGHIJKLMN");
    EXPECT_EQ(LocationName(-1), "<invalid index>");
    EXPECT_EQ(LocationName(420), "<invalid index>");
}

TEST_F(ReaderTest, TitleLines) {
    // Title dates are not padded, unlike those in quest lines. The save name is cut after 21
    // bytes, A to U; month 11 prints as 12, and 32767 plus one wraps round to -32768 in 16 bits.
    // Empty texts leave their blanks standing.
    const struct {
        SaveGame header;
        const char* suffix;
        std::string title;
    } cases[] = {
        {gamewriter::SaveWithHeader("ABCDEFGHIJKLMNOPQRSTUVWXYZ", "M|nchen", 1405, 11, 30, 0), "7",
         "Quests for DKSAVE7.SAV: ABCDEFGHIJKLMNOPQRSTU M\xFCnchen 1405/12/30 hour 0"},
        {gamewriter::SaveWithHeader("", "", -32768, 32767, -1, 99), "12",
         "Quests for DKSAVE12.SAV:   -32768/-32768/-1 hour 99"},
    };
    for (const auto& c : cases) {
        SaveGame save = c.header;
        save.locations = AnnaSave().locations;
        EXPECT_EQ(Load(save, c.suffix).front(), c.title);
    }
}

// The counts in its header tell how long a save game is; one that ends before the end of its
// location block is refused whole, naming the file and the byte counts.
TEST_F(ReaderTest, SaveGameThatEndsBeforeItsLocationBlockIsRefused) {
    const SaveGame save = AnnaSave();
    const std::vector<std::uint8_t> whole = gamewriter::SaveGameBytes(save);
    const std::size_t events = gamewriter::EventRecordOffset(save, 0);
    const std::size_t locations = gamewriter::LocationRecordOffset(save, 0);
    const std::string of = " of its " + std::to_string(whole.size()) + " bytes.";
    // A count behind the end reads as zero and gives a smaller end: without the header's N and
    // the event count, the end of an empty event block and location block of N = 0.
    const std::string ofEvents = " of at least 397 bytes.";
    // Expected when the event count could be read but the location count could not: the smallest
    // whole file then ends where the location block begins. From that size on the count is known
    // and the full size is named.
    const std::string ofLocations = " of at least " + std::to_string(locations) + " bytes.";
    const struct {
        std::size_t size;
        std::string held;
    } cases[] = {
        {0, "0" + ofEvents},
        {3, "3" + ofEvents},
        {241, "241" + ofEvents},
        {events + 30, std::to_string(events + 30) + ofLocations},
        {gamewriter::EventRecordOffset(save, 3) + 30,
         std::to_string(gamewriter::EventRecordOffset(save, 3) + 30) + ofLocations},
        {locations, std::to_string(locations) + of},
        {whole.size() - 1, std::to_string(whole.size() - 1) + of},
    };
    // A good load first, under another file name, so that each refused open below can be seen to
    // leave its title standing.
    ASSERT_EQ(Load(save, "3"), AnnaQuestList());
    for (const auto& c : cases) {
        game.WriteSaveBytes("DKSAVE1.SAV", std::span(whole).first(c.size));
        EXPECT_FALSE(OpenSaveGame(SaveGamePath("1"), "1")) << c.size;
        EXPECT_EQ(LastError(),
                  "The savegame \".\\SAVES\\DKSAVE1.SAV\" ends early: it has " + c.held)
            << c.size;
        QuestList list;
        EXPECT_EQ(AppendQuestLines(list), 0);
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(TitleLine(), AnnaQuestList().front());
    }
}

// Bytes behind the location block are the game's own.
TEST_F(ReaderTest, SaveGameLongerThanItsLocationBlockLoads) {
    std::vector<std::uint8_t> bytes = gamewriter::SaveGameBytes(AnnaSave());
    // The title, count and lines must come out the same with 5000 more bytes behind the end, so
    // the computed length is a lower bound, not an exact match.
    bytes.resize(bytes.size() + 5000, 0xA5);
    EXPECT_EQ(LoadBytes(bytes, "3"), AnnaQuestList());
}

TEST_F(ReaderTest, NegativeCountsReadNothing) {
    SaveGame save = AnnaSave();
    save.locationCount = -3;
    // The quests are still listed, with their 2 + 3 + 3 lines; just the place names are empty.
    EXPECT_EQ(Body(Load(save)).size(), 8u);
    EXPECT_EQ(LocationName(kUlm), "");

    // Q = -100 moves the location count before the start of the file: it reads as 0.
    save = AnnaSave();
    save.eventCount = -100;
    EXPECT_EQ(Load(save).size(), 1u);
    EXPECT_EQ(quests, 0);
    EXPECT_EQ(LocationName(kUlm), "");
}

// The event block is read a part at a time; the quests on both sides of each part's end and
// those of a last, shorter part come out as from one block.
TEST_F(ReaderTest, LongEventBlocksComeOutWhole) {
    std::vector<Event> events;
    for (int i = 0; i < 2500; ++i) {
        Event event = i % 5 == 4 ? Raubritter() : ReturnQuest();
        // Days run from 1 to 28 over and over, so a record lost or read twice at the end of a part
        // shows as a wrong day further on.
        event.dueDay = static_cast<std::int16_t>(1 + i % 28);
        if (i % 7 == 3)
            event.giver = -1;  // not listed
        events.push_back(event);
    }
    const QuestList list = Load(WithEvents(events));
    int expected = 0;
    // Walks the list beside the records: index 0 is the title, and line moves on by 3 for a
    // Raubritter quest and by 2 for a Return, so it must end exactly at the list's size.
    std::size_t line = 1;
    for (int i = 0; i < 2500; ++i) {
        if (events[i].giver < 0)
            continue;
        ++expected;
        ASSERT_LT(line, list.size());
        // Adding 100 and dropping the first digit pads the day: 7 becomes 107 and then 07.
        const std::string day = std::to_string(100 + events[i].dueDay).substr(1);  // two digits
        EXPECT_TRUE(list[line].ends_with("by 1402/03/" + day + " ")) << i << ": " << list[line];
        EXPECT_EQ(std::stoi(list[line]), expected) << i;
        line += events[i].item == 0 ? 3 : 2;
    }
    EXPECT_EQ(quests, expected);
    EXPECT_EQ(line, list.size());
}

TEST_F(ReaderTest, MissingSaveGame) {
    SetLastError("");
    EXPECT_FALSE(OpenSaveGame(SaveGamePath("9"), "9"));
    EXPECT_EQ(LastError(), "Couldn't open \".\\SAVES\\DKSAVE9.SAV\".");
    QuestList list{"kept"};
    EXPECT_EQ(AppendQuestLines(list), 0);
    EXPECT_EQ(list, QuestList{"kept"});
}

TEST_F(ReaderTest, MissingOrUnreadableItemList) {
    game.WriteSave("DKSAVE1.SAV", AnnaSave());
    // Just the item list refuses to open; the save game written above is there, so the failure is
    // the list's.
    crt::SetOpenFailureForTests([](std::string_view path) { return path == "darkland.lst"; });
    SetLastError("");
    EXPECT_FALSE(OpenSaveGame(SaveGamePath("1"), "1"));
    EXPECT_EQ(LastError(), "Couldn't open \"darkland.lst\".");
    QuestList list;
    EXPECT_EQ(AppendQuestLines(list), 0);
    EXPECT_TRUE(list.empty());

    // Lifts the forced failure, which would otherwise hide whether a list that is really gone is
    // reported; the same message is expected for both.
    crt::SetOpenFailureForTests(nullptr);
    std::filesystem::remove(game.Root() / "darkland.lst");
    SetLastError("");
    EXPECT_FALSE(OpenSaveGame(SaveGamePath("1"), "1"));
    EXPECT_EQ(LastError(), "Couldn't open \"darkland.lst\".");
}

TEST_F(ReaderTest, FindsUpperCaseFileNames) {
    std::filesystem::rename(game.Root() / "darkland.lst", game.Root() / "DARKLAND.LST");
    EXPECT_EQ(Body(Load(AnnaSave(), "3")), Body(AnnaQuestList()));
}

TEST_F(ReaderTest, AppendingOnceKeepsTheSaveGameUntilTheNextOpen) {
    game.WriteSave("DKSAVE3.SAV", AnnaSave());
    ASSERT_TRUE(OpenSaveGame(SaveGamePath("3"), "3"));
    QuestList list{"earlier"};
    EXPECT_EQ(AppendQuestLines(list), 3);
    EXPECT_EQ(list.front(), "earlier");
    // The line that was there and the 8 lines of three quests; AppendQuestLines adds no title.
    EXPECT_EQ(list.size(), 9u);
    // Handing over the lines uses them up, but the names and the title stay available; the second
    // append below gives nothing.
    EXPECT_EQ(ItemName(1), "Silver Cup");
    EXPECT_EQ(TitleLine(), AnnaQuestList().front());
    EXPECT_EQ(LocationName(kEckburg), "Eckburg");
    QuestList again;
    EXPECT_EQ(AppendQuestLines(again), 0);
    EXPECT_TRUE(again.empty());

    // A failed open leaves the save game of the last good load, and no lines to append.
    ASSERT_TRUE(OpenSaveGame(SaveGamePath("3"), "3"));
    // The open just above was needed because the first append used up the lines; this failed one
    // is then what leaves none to append.
    EXPECT_FALSE(OpenSaveGame(SaveGamePath("8"), "8"));
    EXPECT_EQ(TitleLine(), AnnaQuestList().front());
    EXPECT_EQ(OpenedSaveGame().quests.size(), 3u);
    EXPECT_EQ(AppendQuestLines(again), 0);
}

}  // namespace
