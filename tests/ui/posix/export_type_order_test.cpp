// Save As on Linux: text files are UTF-8 with line feeds here, so that type comes first and a
// name saved at once gets it; the Windows-1252 type stays second.
#include "tests/ui/export_fixture.h"

namespace {

TEST_F(ExportTest, Utf8WithLineFeedsIsTheFirstType) {
    gamewriter::SaveGame save = SaveWithEvents({ReturnCup()});
    save.locations[gamewriter::kUlm].name = "K\xF6ln";
    WriteSave("3", save);
    Start();
    const TypesShown shown = SaveAtOnce((out / "first.txt").string());
    EXPECT_EQ(shown.filters, (std::vector<std::string>{kUtf8Type, kWindows1252Type}));
    EXPECT_EQ(shown.selected, kUtf8Type);
    const std::string bytes = Bytes(out / "first.txt");
    EXPECT_EQ(bytes.find('\r'), std::string::npos);
    EXPECT_NE(bytes.find("K\xC3\xB6ln"), std::string::npos);
}

}  // namespace
