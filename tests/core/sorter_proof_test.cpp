// A save is deleted only while it is the very file recorded and its copy holds its bytes: a save
// rewritten within the same two seconds, at the same size, and a copy that does not hold its
// original's bytes under the original's size and time, both stop the sort before any delete.
#include "core/last_error.h"
#include "core/sorter.h"
#include "platform/crt/testing/stand_ins.h"
#include "sorter_faults.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>

using namespace core;

namespace {

namespace fs = std::filesystem;

// Overwrites the file in place, keeping its size, and gives it `written` as its last-write time.
void Rewrite(const fs::path& path, const std::string& bytes, fs::file_time_type written) {
    std::fstream(path, std::ios::in | std::ios::out | std::ios::binary) << bytes;
    fs::last_write_time(path, written);
}

// The save of MakeGame whose five bytes the game writes anew.
const std::string kRewritten = "DKSAVE3.SAV";

TEST(SorterProofTest, ASaveRewrittenWithinTheSameTwoSecondsIsKeptAndTheSortStops) {
    // Every moment from the copy-out to the delete of the rewritten save itself.
    for (int moment = 0;; ++moment) {
        SCOPED_TRACE(testing::Message() << "rewritten at moment " << moment);
        SorterGame game;
        MakeGame(game);
        const FolderImage originals = Family(ImageOf(game.saves()));
        // A tenth of a second later: the same two-second step of the DOS stamp.
        const fs::file_time_type later =
            originals.at(kRewritten).written + std::chrono::milliseconds(100);
        PointCounter counter(moment);
        bool rewritten = false;
        bool lastMoment = false;
        crt::SetCommandFaultForTests([&](const crt::CommandEvent& e) {
            if (counter.Reached(e)) {
                rewritten = true;
                lastMoment = e.line == kDeleteSaves && e.name == kRewritten;
                Rewrite(game.saves() / kRewritten, "THREE", later);
            }
            return false;
        });

        const bool sorted = SortSaveGames();
        ASSERT_TRUE(rewritten) << "the sort never reached the delete of " << kRewritten;
        EXPECT_FALSE(sorted);
        EXPECT_TRUE(LastError().starts_with("Can't sort: .\\SAVES\\" + kRewritten +
                                            " changed during the sort (is the game saving?)."))
            << LastError();
        const FolderImage saves = Family(ImageOf(game.saves()));
        ASSERT_TRUE(saves.contains(kRewritten));
        EXPECT_EQ(saves.at(kRewritten).bytes, "THREE");
        FolderImage others = originals;
        others.erase(kRewritten);
        EXPECT_TRUE(Includes(saves, others));
        EXPECT_EQ(Family(ImageOf(game.root())), FolderImage{});
        if (lastMoment)
            break;
    }
}

TEST(SorterProofTest, ACopyWhoseBytesDifferUnderTheSameSizeAndTimeDeletesNothing) {
    SorterGame game;
    MakeGame(game);
    const FolderImage originals = Family(ImageOf(game.saves()));
    std::vector<std::string> lines;
    int renames = 0;
    std::string spoiled;
    crt::SetCommandFaultForTests([&](const crt::CommandEvent& e) {
        if (e.point == crt::CommandPoint::Line)
            lines.emplace_back(e.line);
        // The copies before the last stand under their names: one of them gets other bytes.
        if (e.point != crt::CommandPoint::Rename || ++renames != 4)
            return false;
        for (const std::string& name : kSorted)
            if (spoiled.empty() && name != e.name && !originals.at(name).bytes.empty()) {
                spoiled = name;
                Rewrite(game.root() / name, "X", originals.at(name).written);
            }
        return false;
    });

    EXPECT_FALSE(SortSaveGames());
    EXPECT_EQ(LastError(), "Can't sort: the copy .\\" + spoiled +
                               " does not read back as .\\SAVES\\" + spoiled + ".");
    EXPECT_EQ(lines, std::vector<std::string>{kCopyOut});
    EXPECT_EQ(Family(ImageOf(game.saves())), originals);
    EXPECT_EQ(Family(ImageOf(game.root())), FolderImage{});
}

}  // namespace
