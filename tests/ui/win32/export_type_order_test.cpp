// Save As on Windows: the Windows-1252 file with CR LF, the game's own text, stays the first
// type and the one a name saved at once gets; UTF-8 is offered second.
#include "tests/ui/export_fixture.h"

namespace {

TEST_F(ExportTest, Windows1252WithCrLfIsTheFirstType) {
    WriteSave("3", gamewriter::AnnaSave());
    Start();
    const TypesShown shown = SaveAtOnce((out / "first.txt").string());
    EXPECT_EQ(shown.filters, (std::vector<std::string>{kWindows1252Type, kUtf8Type}));
    EXPECT_EQ(shown.selected, kWindows1252Type);
    EXPECT_EQ(Bytes(out / "first.txt").rfind(gamewriter::AnnaQuestList()[0] + "\r\n\r\n", 0), 0u);
}

}  // namespace
