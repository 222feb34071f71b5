// The Anna/Ulm/Eckburg example and a world of far-away cities to put it in.
#include "tests/support/example_game.h"

namespace gamewriter {

// Builds 92 cities and then the given number of other places, each named after its index in the
// result. Coordinates are 16-bit: the cities end at 29100, and the places pass 32767 once others
// exceeds 777.
std::vector<Location> FarAwayWorld(std::size_t others) {
    std::vector<Location> world;
    for (int i = 0; i < 92; ++i)
        world.push_back(
            {static_cast<std::int16_t>(20000 + 100 * i), 20000, "City" + std::to_string(i)});
    for (std::size_t i = 0; i < others; ++i)
        world.push_back(
            {static_cast<std::int16_t>(25000 + 10 * i), 25000, "Place" + std::to_string(92 + i)});
    return world;
}

// Position matters: Silver Cup stands at index 1, the item number that AnnaSave's cup quests
// carry.
std::vector<std::string> ExampleItems() {
    return {"Healing Potion", "Silver Cup", "Holy Relic", "Sealed Letter"};
}

// The month counts from 0 and the day from 1: AnnaSave's 1401, 3, 2 is listed as 1401/4/2.
SaveGame SaveWithHeader(std::string saveName, std::string locationText, std::int16_t year,
                        std::int16_t month, std::int16_t day, std::int16_t hour) {
    SaveGame save;
    save.saveName = std::move(saveName);
    save.locationText = std::move(locationText);
    save.year = year;
    save.month = month;
    save.day = day;
    save.hour = hour;
    return save;
}

SaveGame AnnaSave() {
    SaveGame save = SaveWithHeader("Anna", "Ulm", 1401, 3, 2, 14);
    // The world gets kEckburg + 20 locations, so the index kEckburg exists and can be overwritten
    // below.
    save.locations = FarAwayWorld(kEckburg - 92 + 20);
    save.locations[kUlm] = {100, 200, "Ulm"};
    save.locations[kAugsburg] = {60, 110, "Augsburg"};
    // y grows southwards: Eckburg, 50 less than Ulm in y, is north of it, and 40 more than
    // Augsburg in both x and y puts it to the southeast.
    save.locations[kEckburg] = {100, 150, "Eckburg"};

    Event notQuest;  // a plain event of the game
    notQuest.giver = -1;
    notQuest.item = 1;
    notQuest.place = kEckburg;

    Event returnCup;
    returnCup.startYear = 1401;
    returnCup.dueDay = 15;
    returnCup.dueMonth = 2;
    returnCup.dueYear = 1402;
    returnCup.giver = 8;  // Fugger
    returnCup.place = kUlm;
    returnCup.home = kAugsburg;
    returnCup.item = 1;

    // Copied only after returnCup is filled in, so the two differ in the due year alone.
    Event finished = returnCup;  // done: due year equals start year
    finished.dueYear = finished.startYear;

    Event getCup;
    getCup.startDay = 2;
    getCup.startMonth = 10;
    getCup.startYear = 1401;
    // The year 1499 stands for no due date; the list then shows the start instead, month 10 and
    // day 2 as 1401/11/02.
    getCup.dueYear = 1499;
    getCup.giver = 6;  // Medici
    getCup.place = kEckburg;
    getCup.home = kUlm;
    getCup.item = 1;

    Event noItem = getCup;  // no item and no robber knight
    noItem.item = 0;

    Event raubritter;
    raubritter.startYear = 1401;
    raubritter.dueDay = 9;
    raubritter.dueMonth = 0;
    raubritter.dueYear = 1402;
    raubritter.giver = 10;  // Mayor
    raubritter.place = kEckburg;
    raubritter.home = kUlm;
    raubritter.test34 = 8;
    raubritter.test42 = 5;
    raubritter.test44 = 2;

    // Three of the six appear in AnnaQuestList, numbered without gaps: returnCup, getCup and
    // raubritter.
    save.events = {notQuest, returnCup, finished, getCup, noItem, raubritter};
    return save;
}

// Keeps Anna's header and world but replaces her events with one quest for each date, in the order
// given. Months count from 0. The start year 1300 must differ from the due years, since equal
// years mark a finished quest.
SaveGame AnnaSaveDueOn(const std::vector<DueDate>& dates) {
    SaveGame save = AnnaSave();
    save.events.clear();
    for (const DueDate& date : dates) {
        Event quest;
        quest.startYear = 1300;
        quest.dueYear = date.year;
        quest.dueMonth = date.month;
        quest.dueDay = date.day;
        quest.place = kUlm;
        quest.item = 1;
        save.events.push_back(quest);
    }
    return save;
}

// The start day lets two quests for the same item be told apart; the due date is fixed at
// 1402/03/15.
Event ReturnQuest(std::int16_t item, std::int16_t startDay) {
    Event quest;
    quest.startYear = 1400;
    quest.startDay = startDay;
    quest.dueYear = 1402;
    quest.dueMonth = 2;
    quest.dueDay = 15;
    quest.giver = 8;  // Fugger
    quest.place = kUlm;
    quest.item = item;
    return quest;
}

// The expected text for AnnaSave, exact to the character: the space after a due date and the lines
// of a single space belong to it.
std::vector<std::string> AnnaQuestList() {
    return {
        "Quests for DKSAVE3.SAV: Anna Ulm 1401/4/2 hour 14",
        "  1: Return Silver Cup to Fugger at Ulm by 1402/03/15 ",
        " ",
        "  2: Get Silver Cup from Eckburg (N of Ulm, SE of Augsburg) [from 1401/11/02]",
        "     Deliver to Medici at Ulm",
        " ",
        "  3: Raubritter Quest - go to - Eckburg (N of Ulm, SE of Augsburg) by 1402/01/09 ",
        "     Report to Mayor at Ulm",
        " ",
    };
}

}  // namespace gamewriter
