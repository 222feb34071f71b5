// Taking command lines apart, apart from carrying them out: the forms understood and refused.
#include "platform/crt/command_line.h"

#include <gtest/gtest.h>

namespace {

using Verb = crt::CommandLine::Verb;

struct Understood {
    const char* line;
    crt::CommandLine expected;
};

TEST(CommandLineTest, UnderstandsTheSorterForms) {
    const Understood cases[] = {
        {"COPY .\\SAVES\\DKSAVE*.??V > NUL", {Verb::CopyHere, ".\\SAVES\\DKSAVE*.??V", ""}},
        {"DEL .\\SAVES\\DKSAVE*.??V > NUL", {Verb::Delete, ".\\SAVES\\DKSAVE*.??V", ""}},
        {"DEL .\\DKSAVE*.??V > NUL", {Verb::Delete, ".\\DKSAVE*.??V", ""}},
        {"COPY .\\DKSAVE3.SAV .\\SAVES\\DKSAVE3.SAV > NUL",
         {Verb::CopyFile, ".\\DKSAVE3.SAV", ".\\SAVES\\DKSAVE3.SAV"}},
        // Commands and NUL in any case, blanks and tabs repeated, as DOS reads them.
        {"copy   saves\\x.sav\t>  nul", {Verb::CopyHere, "saves\\x.sav", ""}},
        {"Del DKSAVE1.SAV > Nul", {Verb::Delete, "DKSAVE1.SAV", ""}},
        // Characters a POSIX shell would act on are plain name characters here.
        {"COPY .\\A;B&C$(X)`Y`'Z'.SAV .\\SAVES\\~{}!#%^@.SAV > NUL",
         {Verb::CopyFile, ".\\A;B&C$(X)`Y`'Z'.SAV", ".\\SAVES\\~{}!#%^@.SAV"}},
    };
    for (const Understood& c : cases) {
        const auto parsed = crt::ParseCommandLine(c.line);
        ASSERT_TRUE(parsed) << c.line;
        EXPECT_EQ(*parsed, c.expected) << c.line;
    }
}

TEST(CommandLineTest, RefusesEverythingElse) {
    const char* const refused[] = {
        "",
        "   ",
        "COPY",
        "COPY > NUL",
        "COPY .\\A.SAV",       // output not discarded
        "COPY .\\A.SAV >NUL",  // only the form the sorter writes
        "COPY .\\A.SAV > CON",
        "COPY .\\A.SAV > NUL > NUL",
        "COPY .\\A.SAV > NUL & DEL .\\B.SAV > NUL",
        "COPY .\\A.SAV .\\B.SAV .\\C.SAV > NUL",
        "DEL .\\A.SAV .\\B.SAV > NUL",
        "MOVE .\\A.SAV .\\B.SAV > NUL",
        "ERASE .\\A.SAV > NUL",
        "COPY /Y .\\A.SAV .\\B.SAV > NUL",  // a switch
        "COPY .\\A.SAV /tmp/B.SAV > NUL",
        "COPY C:\\A.SAV > NUL",  // a drive
        "COPY \\A.SAV > NUL",    // absolute
        "DEL ..\\A.SAV > NUL",   // above the current directory
        "DEL .\\SAVES\\..\\..\\A.SAV > NUL",
        "COPY .\\SAVES\\\\A.SAV > NUL",  // empty component
        "COPY .\\SAVES\\ > NUL",
        "COPY .\\*.SAV .\\SAVES\\A.SAV > NUL",  // one-file form takes no wildcard
        "COPY .\\A.SAV .\\SAVES\\?.SAV > NUL",
        "DEL .\\SAV*\\A.SAV > NUL",  // wildcards only in the last component
        "COPY .\\A|B.SAV > NUL",
        "COPY .\\A<B.SAV > NUL",
        "COPY \"A.SAV\" > NUL",
    };
    for (const char* line : refused)
        EXPECT_FALSE(crt::ParseCommandLine(line)) << line;
}

}  // namespace
