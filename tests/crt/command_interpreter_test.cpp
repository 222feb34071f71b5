// Carrying out COPY and DEL lines: what each form does to the files, and how each one fails.
#include "platform/crt/testing/stand_ins.h"
#include "tests/crt/command_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST_F(CommandInterpreterTest, CopyWithoutTargetCopiesEveryMatchHereKeepingTimes) {
    Save("SAVES/DKSAVE1.SAV", "one", kMarch1);
    Save("SAVES/dksave2.sav", "two", kMarch1 + 3600);
    // Long enough that a copy made in blocks needs more than one small block to be whole.
    Save("SAVES/DKSAVE3.GMV", std::string(200000, 'g'), kMarch1 - 86400);
    Save("SAVES/DKSAVE4.SAX", "not matching");
    Save("SAVES/OTHER.SAV", "not matching");
    fs::create_directory(dir.Root() / "SAVES/DKSAVE5.SAV");

    // Directory and pattern in the other case than the files: DOS matches either.
    ASSERT_EQ(crt::RunCommandLine("COPY .\\saves\\DKSAVE*.??v > NUL"), 0);

    // The set must match exactly, so this also rules out a leftover temporary and a copied folder.
    // Each copy keeps the spelling its source has on disk, as dksave2.sav does.
    EXPECT_EQ(EntriesOf(dir.Root()), (Names{"SAVES", "DKSAVE1.SAV", "dksave2.sav", "DKSAVE3.GMV"}));
    ExpectCopy("SAVES/DKSAVE1.SAV", "DKSAVE1.SAV");
    ExpectCopy("SAVES/dksave2.sav", "dksave2.sav");
    ExpectCopy("SAVES/DKSAVE3.GMV", "DKSAVE3.GMV");
    // Five files and the folder DKSAVE5.SAV.
    EXPECT_EQ(EntriesOf(dir.Root() / "SAVES").size(), 6u);  // sources untouched
}

// COPY counts no match as a failure, whether the folder lacks a match or does not exist. DEL
// differs: with no match in an existing folder it succeeds.
TEST_F(CommandInterpreterTest, CopyWithoutTargetFailsWhenNothingMatches) {
    Save("SAVES/OTHER.SAV", "x");
    EXPECT_NE(crt::RunCommandLine("COPY .\\SAVES\\DKSAVE*.??V > NUL"), 0);
    EXPECT_NE(crt::RunCommandLine("COPY .\\MISSING\\DKSAVE*.??V > NUL"), 0);
    EXPECT_EQ(EntriesOf(dir.Root()), Names{"SAVES"});
}

TEST_F(CommandInterpreterTest, CopyOfOneFileKeepsTime) {
    // The tail differs from the filler, so a copy that loses its last bytes or puts them elsewhere
    // cannot compare equal.
    Save("DKSAVE3.SAV", std::string(150000, '\x7f') + "tail");
    fs::create_directory(dir.Root() / "saves");

    // The line says SAVES while the disk has saves: the copy must land in the existing folder, not
    // fail or make a second one.
    ASSERT_EQ(crt::RunCommandLine("COPY .\\DKSAVE3.SAV .\\SAVES\\DKSAVE3.SAV > NUL"), 0);

    ExpectCopy("DKSAVE3.SAV", "saves/DKSAVE3.SAV");
    EXPECT_EQ(EntriesOf(dir.Root() / "saves"), Names{"DKSAVE3.SAV"});  // no temporary left
}

// Both COPY forms must refuse a name that is taken. The first line meets one taken target; the
// pattern of the second matches two saves whose names both exist in the current folder.
TEST_F(CommandInterpreterTest, CopyNeverReplacesAFile) {
    Save("DKSAVE1.SAV", "new");
    Save("SAVES/DKSAVE1.SAV", "old contents, perhaps a save written meanwhile");
    Save("SAVES/DKSAVE2.SAV", "in SAVES");
    Save("DKSAVE2.SAV", "already here");
    const Names saves = EntriesOf(dir.Root() / "SAVES");
    EXPECT_NE(crt::RunCommandLine("COPY .\\DKSAVE1.SAV .\\SAVES\\DKSAVE1.SAV > NUL"), 0);
    EXPECT_NE(crt::RunCommandLine("COPY .\\SAVES\\DKSAVE*.SAV > NUL"), 0);
    EXPECT_EQ(EntriesOf(dir.Root() / "SAVES"), saves);  // no temporary left either
    EXPECT_EQ(BytesOf(dir.Root() / "SAVES/DKSAVE1.SAV"),
              "old contents, perhaps a save written meanwhile");
    EXPECT_EQ(BytesOf(dir.Root() / "DKSAVE2.SAV"), "already here");
}

TEST_F(CommandInterpreterTest, CopyOfEmptyFileMakesEmptyFile) {
    Save("EMPTY.SAV", "");
    ASSERT_EQ(crt::RunCommandLine("COPY EMPTY.SAV COPY.SAV > NUL"), 0);
    ExpectCopy("EMPTY.SAV", "COPY.SAV");
}

// Each line has one thing wrong with it and the rest in order, so a failure points to that one
// check. DKSAVE2.SAV takes no part and must keep its bytes.
TEST_F(CommandInterpreterTest, CopyOfOneFileFailsWithoutTouchingAnything) {
    Save("DKSAVE1.SAV", "one");
    Save("SAVES/DKSAVE2.SAV", "two");
    fs::create_directory(dir.Root() / "SAVES/DKSAVE3.SAV");
    fs::create_directory(dir.Root() / "FOLDER.SAV");
    const Names before = EntriesOf(dir.Root() / "SAVES");

    const char* const failing[] = {
        "COPY .\\MISSING.SAV .\\SAVES\\MISSING.SAV > NUL",    // no source
        "COPY .\\DKSAVE1.SAV .\\NOWHERE\\DKSAVE1.SAV > NUL",  // no target folder
        "COPY .\\FOLDER.SAV .\\SAVES\\FOLDER.SAV > NUL",      // source not a plain file
        "COPY .\\DKSAVE1.SAV .\\SAVES\\DKSAVE3.SAV > NUL",    // target not a plain file
    };
    for (const char* line : failing)
        EXPECT_NE(crt::RunCommandLine(line), 0) << line;

    EXPECT_EQ(EntriesOf(dir.Root() / "SAVES"), before);
    EXPECT_EQ(BytesOf(dir.Root() / "SAVES/DKSAVE2.SAV"), "two");
    EXPECT_TRUE(fs::is_directory(dir.Root() / "SAVES/DKSAVE3.SAV"));
}

// A file goes only if its name matches, it is a plain file and it lies in the named folder.
// DKSAVE3.TXT fails on its extension, .DKSAVE4.SAV on its leading dot, DKSAVE5.SAV by being a
// folder and DKSAVE6.SAV by lying elsewhere.
TEST_F(CommandInterpreterTest, DeleteRemovesEveryMatchInAnyCaseAndNothingElse) {
    Save("SAVES/DKSAVE1.SAV", "1");
    Save("SAVES/dksave2.gmv", "2");
    Save("SAVES/DKSAVE3.TXT", "kept");
    Save("SAVES/.DKSAVE4.SAV", "hidden, kept");
    fs::create_directory(dir.Root() / "SAVES/DKSAVE5.SAV");
    Save("DKSAVE6.SAV", "other folder, kept");

    ASSERT_EQ(crt::RunCommandLine("DEL .\\SAVES\\DKSAVE*.??V > NUL"), 0);

    EXPECT_EQ(EntriesOf(dir.Root() / "SAVES"),
              (Names{"DKSAVE3.TXT", ".DKSAVE4.SAV", "DKSAVE5.SAV"}));
    EXPECT_TRUE(fs::exists(dir.Root() / "DKSAVE6.SAV"));
}

// Having nothing to delete leaves the folder as asked, so the result is 0. A folder that does not
// exist is an error even for a pattern.
TEST_F(CommandInterpreterTest, DeleteOfNothingSucceedsButOfAMissingFolderFails) {
    fs::create_directory(dir.Root() / "SAVES");
    EXPECT_EQ(crt::RunCommandLine("DEL .\\SAVES\\DKSAVE*.??V > NUL"), 0);
    EXPECT_EQ(crt::RunCommandLine("DEL .\\DKSAVE*.??V > NUL"), 0);
    EXPECT_NE(crt::RunCommandLine("DEL .\\MISSING\\DKSAVE*.??V > NUL"), 0);
}

// The fault names files in the DOS form of the line. For a pattern, file is the match that failed,
// as .\SAVES\DKSAVE2.SAV for DKSAVE*.SAV; if nothing matched it is the pattern itself and copy is
// empty. A line that is not understood reports NotRun and names nothing.
TEST_F(CommandInterpreterTest, AFailedLineSaysWhyAndNamesItsFile) {
    Save("SAVES/DKSAVE1.SAV", "one");
    Save("SAVES/DKSAVE2.SAV", "two");
    // A folder holds the name DKSAVE2.SAV, so NameTaken has to cover more than plain files.
    fs::create_directory(dir.Root() / "DKSAVE2.SAV");
    struct Case {
        const char* line;
        crt::CommandFault fault;
    } const cases[] = {
        {"COPY .\\SAVES\\DKSAVE*.SAV > NUL",
         {crt::FileFault::NameTaken, ".\\SAVES\\DKSAVE2.SAV", ".\\DKSAVE2.SAV"}},
        {"COPY .\\SAVES\\DKSAVE2.SAV .\\DKSAVE2.SAV > NUL",
         {crt::FileFault::NameTaken, ".\\SAVES\\DKSAVE2.SAV", ".\\DKSAVE2.SAV"}},
        {"COPY .\\SAVES\\DKSAVE9.SAV .\\DKSAVE9.SAV > NUL",
         {crt::FileFault::Missing, ".\\SAVES\\DKSAVE9.SAV", ".\\DKSAVE9.SAV"}},
        {"COPY .\\SAVES\\OTHER*.SAV > NUL", {crt::FileFault::Missing, ".\\SAVES\\OTHER*.SAV", ""}},
        {"DEL .\\MISSING\\DKSAVE*.SAV > NUL",
         {crt::FileFault::Missing, ".\\MISSING\\DKSAVE*.SAV", ""}},
        {"RENAME .\\SAVES\\DKSAVE1.SAV .\\DKSAVE1.SAV > NUL", {crt::FileFault::NotRun, "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A new fault for each line, so that no field can pass on a value left by the line before.
        crt::CommandFault fault;
        EXPECT_NE(crt::RunCommandLine(c.line, &fault), 0);
        EXPECT_EQ(fault.fault, c.fault.fault);
        EXPECT_EQ(fault.file, c.fault.file);
        EXPECT_EQ(fault.copy, c.fault.copy);
    }
    // DKSAVE1.SAV was free to be copied by the first line, yet it is not here: one taken name
    // among the matches leaves no copy of the others.
    EXPECT_EQ(EntriesOf(dir.Root()), (Names{"SAVES", "DKSAVE2.SAV"}));
    EXPECT_EQ(EntriesOf(dir.Root() / "SAVES"), (Names{"DKSAVE1.SAV", "DKSAVE2.SAV"}));
}

// The first two lines use known commands but lack the "> NUL" ending; the other two start with a
// word that is no known command.
TEST_F(CommandInterpreterTest, LineNotUnderstoodChangesNothing) {
    Save("DKSAVE1.SAV", "one");
    for (const char* line : {"COPY .\\DKSAVE1.SAV .\\DKSAVE2.SAV", "DEL .\\DKSAVE1.SAV",
                             "MOVE .\\DKSAVE1.SAV .\\DKSAVE2.SAV > NUL", "rm DKSAVE1.SAV"})
        EXPECT_NE(crt::RunCommandLine(line), 0) << line;
    EXPECT_EQ(EntriesOf(dir.Root()), Names{"DKSAVE1.SAV"});
}

TEST_F(CommandInterpreterTest, PathsOutsideTheCurrentFolderAreRefused) {
    Save("outside.sav", "outside");
    Save("game/inside.sav", "inside");
    // From here outside.sav is a real file one level up. The refusals below therefore come from
    // where the paths lead, not from a file that is missing.
    fs::current_path(dir.Root() / "game");
    const std::string absolute = (dir.Root() / "outside.sav").string();

    // Source and target are each tried through .. and as an absolute path, since checking only one
    // of them would still let a COPY read or write outside. The DEL with *.sav would match
    // outside.sav if the parent were searched.
    const std::string failing[] = {
        "COPY ..\\outside.sav > NUL",
        "COPY ..\\outside.sav .\\copy.sav > NUL",
        "COPY .\\inside.sav ..\\copy.sav > NUL",
        "COPY " + absolute + " .\\copy.sav > NUL",
        "COPY .\\inside.sav " + absolute + " > NUL",
        "DEL ..\\outside.sav > NUL",
        "DEL ..\\*.sav > NUL",
        "DEL " + absolute + " > NUL",
    };
    for (const std::string& line : failing)
        EXPECT_NE(crt::RunCommandLine(line), 0) << line;

    EXPECT_EQ(EntriesOf(dir.Root()), (Names{"outside.sav", "game"}));
    EXPECT_EQ(EntriesOf(dir.Root() / "game"), Names{"inside.sav"});
    EXPECT_EQ(BytesOf(dir.Root() / "outside.sav"), "outside");
}

TEST_F(CommandInterpreterTest, ShellMetacharactersAreJustNameCharacters) {
    // Through a shell this name would create a file called pwned; here it is only a name.
    const std::string name = "DK$(touch${IFS}pwned);`touch${IFS}pwned`&.SAV";
    // The name has no blank in it, because blanks part the words of a line; ${IFS} is how a shell
    // would be given one.
    Save(name, "odd name");
    fs::create_directory(dir.Root() / "SAVES");

    ASSERT_EQ(crt::RunCommandLine("COPY .\\" + name + " .\\SAVES\\" + name + " > NUL"), 0);
    ExpectCopy(name, "SAVES/" + name);
    ASSERT_EQ(crt::RunCommandLine("DEL .\\" + name + " > NUL"), 0);

    // Exact sets again: a file called pwned in either folder would show here.
    EXPECT_EQ(EntriesOf(dir.Root()), Names{"SAVES"});
    EXPECT_EQ(EntriesOf(dir.Root() / "SAVES"), Names{name});
}

// A callback that returns true makes the command fail at that event. It records every event before
// deciding, so exactly one entry for each line shows that a refused line raises no further event
// and goes no further.
TEST_F(CommandInterpreterTest, SeamFailsALineBeforeAnythingIsDone) {
    Save("SAVES/DKSAVE1.SAV", "one");
    std::vector<std::string> seen;
    // The callback holds references to locals of this test. The fixture's TearDown takes it away,
    // so it cannot act on the next test.
    crt::SetCommandFaultForTests([&](const crt::CommandEvent& event) {
        seen.emplace_back(event.line);
        return event.point == crt::CommandPoint::Line;
    });
    EXPECT_NE(crt::RunCommandLine("COPY .\\SAVES\\DKSAVE*.??V > NUL"), 0);
    EXPECT_NE(crt::RunCommandLine("DEL .\\SAVES\\DKSAVE*.??V > NUL"), 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"COPY .\\SAVES\\DKSAVE*.??V > NUL",
                                              "DEL .\\SAVES\\DKSAVE*.??V > NUL"}));
    EXPECT_EQ(EntriesOf(dir.Root()), Names{"SAVES"});
    EXPECT_EQ(EntriesOf(dir.Root() / "SAVES"), Names{"DKSAVE1.SAV"});
}

// The two commands differ when stopped halfway: COPY leaves none of its copies, while DEL does not
// bring back what it has already deleted.
TEST_F(CommandInterpreterTest, SeamStopsACommandAtAChosenFile) {
    Save("SAVES/DKSAVE1.SAV", "one");
    Save("SAVES/DKSAVE2.SAV", "two");
    // Whichever file the directory yields second is the one refused.
    int files = 0;
    crt::SetCommandFaultForTests([&](const crt::CommandEvent& event) {
        // The count goes up only for File events, as && skips the increment for the others. The
        // first file passes with 1 and the second is refused with 2.
        return event.point == crt::CommandPoint::File && ++files == 2;
    });
    EXPECT_NE(crt::RunCommandLine("COPY .\\SAVES\\DKSAVE*.??V > NUL"), 0);
    EXPECT_EQ(EntriesOf(dir.Root()), Names{"SAVES"});  // not even the first copy

    // The COPY has already brought the count to 2. Without this reset it would go on from 3, never
    // equal 2 again, and the DEL would succeed.
    files = 0;
    EXPECT_NE(crt::RunCommandLine("DEL .\\SAVES\\DKSAVE*.??V > NUL"), 0);
    // Which save is left depends on the order of the directory, so only the number is checked.
    EXPECT_EQ(EntriesOf(dir.Root() / "SAVES").size(), 1u);
}

// Fails the last step of a copy, when the bytes are written but the target name is not yet given.
// The temporary must then be removed, or it would stay behind in SAVES.
TEST_F(CommandInterpreterTest, SeamFailingTheRenameLeavesNoTemporary) {
    Save("DKSAVE1.SAV", "new");
    fs::create_directory(dir.Root() / "SAVES");
    std::vector<std::string> renamed;
    crt::SetCommandFaultForTests([&](const crt::CommandEvent& event) {
        if (event.point == crt::CommandPoint::Rename)
            renamed.emplace_back(event.name);
        return event.point == crt::CommandPoint::Rename;
    });
    EXPECT_NE(crt::RunCommandLine("COPY .\\DKSAVE1.SAV .\\SAVES\\DKSAVE1.SAV > NUL"), 0);
    // The event carries the name the copy is about to take, not that of its temporary.
    EXPECT_EQ(renamed, std::vector<std::string>{"DKSAVE1.SAV"});
    EXPECT_EQ(EntriesOf(dir.Root() / "SAVES"), Names{});
}

// The callback lists SAVES at the Rename event and returns false, so the copy goes on to its end.
// The temporary stands in the target folder itself, so taking the final name is a rename within
// one folder.
TEST_F(CommandInterpreterTest, CopyInProgressIsInvisibleUnderTheTargetName) {
    Save("DKSAVE1.SAV", std::string(100000, 'n'));
    fs::create_directory(dir.Root() / "SAVES");
    Names during;
    crt::SetCommandFaultForTests([&](const crt::CommandEvent& event) {
        if (event.point == crt::CommandPoint::Rename)
            during = EntriesOf(dir.Root() / "SAVES");
        return false;
    });
    ASSERT_EQ(crt::RunCommandLine("COPY .\\DKSAVE1.SAV .\\SAVES\\DKSAVE1.SAV > NUL"), 0);

    // Complete but not yet named: only an 8.3 temporary, which no save pattern matches.
    EXPECT_EQ(during, Names{"ZARVIK00.TMP"});
    EXPECT_EQ(EntriesOf(dir.Root() / "SAVES"), Names{"DKSAVE1.SAV"});
    ExpectCopy("DKSAVE1.SAV", "SAVES/DKSAVE1.SAV");
}

// The files of SAVES as they stand now, ready for a checked DEL.
std::vector<crt::CheckedFile> CheckedNow(const std::vector<std::string>& names) {
    // Each name is kept as the caller wrote it, even where the disk spells it otherwise, together
    // with the file's identity at this moment. Every listed file must exist, since its identity is
    // taken out unasked.
    std::vector<crt::CheckedFile> checked;
    for (const std::string& name : names)
        checked.push_back({name, crt::IdentifyFile(".\\SAVES\\" + name).value()});
    return checked;
}

// Each round writes both saves, records the listed ones, applies the change and then runs the DEL.
// In every failing case DKSAVE2.SAV is the file at fault. The case with dksave2.sav shows that a
// listed name must equal the one on disk letter for letter, although the pattern matches in any
// case.
TEST_F(CommandInterpreterTest, DeleteOfCheckedFilesStopsAtTheFirstThatIsNotAsRecorded) {
    struct Case {
        const char* what;
        std::vector<std::string> listed;
        std::function<void()> change;  // after recording, before the DEL
        bool succeeds;
    } const cases[] = {
        {"both as they stand", {"DKSAVE1.SAV", "DKSAVE2.SAV"}, nullptr, true},
        {"one not listed", {"DKSAVE1.SAV"}, nullptr, false},
        {"one listed in another case", {"DKSAVE1.SAV", "dksave2.sav"}, nullptr, false},
        {"one rewritten in place, size and last-write time as they were",
         {"DKSAVE1.SAV", "DKSAVE2.SAV"},
         [this] {
             // Opening for both reading and writing keeps the old contents, so "R" replaces the
             // single byte and the size stays 1. The stream is a temporary closed at the end of
             // this statement; a later flush could move the last-write time after it is set below.
             std::fstream(dir.Root() / "SAVES/DKSAVE2.SAV",
                          std::ios::in | std::ios::out | std::ios::binary)
                 << "R";
             // The write moved the last-write time, so it is put back. The refusal must then rest
             // on something in the identity other than size and last-write time.
             ASSERT_TRUE(SetWriteTime(dir.Root() / "SAVES/DKSAVE2.SAV", kMarch1, 123456789));
         },
         false},
        {"one replaced by a new file of the same name, size and time",
         {"DKSAVE1.SAV", "DKSAVE2.SAV"},
         [this] {
             // Removing the old file first makes the next one a new file rather than a rewrite of
             // the same one.
             fs::remove(dir.Root() / "SAVES/DKSAVE2.SAV");
             Save("SAVES/DKSAVE2.SAV", "R", kMarch1);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An earlier round may have deleted or changed these, so both are written again before
        // their identities are recorded.
        Save("SAVES/DKSAVE1.SAV", "1", kMarch1);
        Save("SAVES/DKSAVE2.SAV", "2", kMarch1);
        std::vector<crt::CheckedFile> checked = CheckedNow(c.listed);
        if (c.change)
            c.change();
        // Listed after the change, so that any difference found below is the work of the DEL.
        const Names before = EntriesOf(dir.Root() / "SAVES");
        crt::CommandFault fault;
        const int result = crt::RunCommandLine("DEL .\\SAVES\\DKSAVE*.SAV > NUL", checked, &fault);
        EXPECT_EQ(result == 0, c.succeeds);
        Names deleted;
        // The DEL marks in the caller's list what it deleted, and those marks must account for
        // exactly the files gone. If DKSAVE1.SAV comes first, it is marked and DKSAVE2.SAV is
        // left; if DKSAVE2.SAV comes first, nothing is marked and both are left.
        for (const crt::CheckedFile& file : checked)
            if (file.deleted)
                deleted.insert(file.name);
        Names left;
        // Needs both ranges sorted, which the sets are.
        std::set_difference(before.begin(), before.end(), deleted.begin(), deleted.end(),
                            std::inserter(left, left.end()));
        EXPECT_EQ(EntriesOf(dir.Root() / "SAVES"), left);
        if (c.succeeds) {
            EXPECT_TRUE(left.empty());
            continue;
        }
        EXPECT_EQ(fault.fault, crt::FileFault::Changed);
        // Named as on disk, also where the list has dksave2.sav.
        EXPECT_EQ(fault.file, ".\\SAVES\\DKSAVE2.SAV");
        // Both changes write "R"; the cases without one leave the "2" saved above.
        EXPECT_EQ(BytesOf(dir.Root() / "SAVES/DKSAVE2.SAV"), c.change ? "R" : "2");
    }
}

// Identities must be compared at each file's turn, not once for all at the start. On the first
// turn the other save is rewritten and the first is deleted; on the second turn the rewritten save
// no longer fits its record and stays.
TEST_F(CommandInterpreterTest, DeleteOfCheckedFilesLooksAtEachAsItStandsThen) {
    Save("SAVES/DKSAVE1.SAV", "1", kMarch1);
    Save("SAVES/DKSAVE2.SAV", "2", kMarch1);
    std::vector<crt::CheckedFile> checked = CheckedNow({"DKSAVE1.SAV", "DKSAVE2.SAV"});
    // Whichever comes first, the other is rewritten before its turn, keeping its size.
    crt::SetCommandFaultForTests([&](const crt::CommandEvent& event) {
        // The check that the file exists keeps a save already deleted from being written anew on
        // the second turn, which would leave two files.
        if (event.point == crt::CommandPoint::File)
            for (const char* name : {"DKSAVE1.SAV", "DKSAVE2.SAV"})
                if (event.name != name && fs::exists(dir.Root() / "SAVES" / name))
                    Save(fs::path("SAVES") / name, "R", kMarch1 + 3600);
        // The seam refuses nothing, so the failure comes from the comparison of identities.
        return false;
    });
    EXPECT_NE(crt::RunCommandLine("DEL .\\SAVES\\DKSAVE*.SAV > NUL", checked), 0);
    const Names left = EntriesOf(dir.Root() / "SAVES");
    // Must hold before the only name left is read through begin().
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(BytesOf(dir.Root() / "SAVES" / *left.begin()), "R");
}

}  // namespace
