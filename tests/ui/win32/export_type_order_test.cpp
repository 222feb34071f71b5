// Save As on Windows: the Windows-1252 file with CR LF, the game's own text, stays the first
// type and the one a name saved at once gets; UTF-8 is offered second.
#include "tests/ui/export_fixture.h"

namespace {

TEST_F(ExportTest, Windows1252WithCrLfIsTheFirstType) {
    WriteSave("3", gamewriter::AnnaSave());
    Start();
    std::vector<std::string> filters;
    std::string selected;
    SaveAs([&](TFileSaveDialog& d) {
        filters = ShownFilters(d);
        selected = SelectedFilter(d);
        TypeFileName(d, (out / "first.txt").string());
        PressSave(d);
    });
    EXPECT_EQ(filters, (std::vector<std::string>{kWindows1252Type, kUtf8Type}));
    EXPECT_EQ(selected, kWindows1252Type);
    EXPECT_EQ(Bytes(out / "first.txt").rfind(gamewriter::AnnaQuestList()[0] + "\r\n\r\n", 0), 0u);
}

}  // namespace
