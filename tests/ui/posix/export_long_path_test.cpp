// Save As to long paths: longer than the 260 bytes of old Windows (deep folders reach that on
// Linux), and longer than Linux takes, 4096 bytes, in folders made one by one below each
// other: the dialog takes both, the system refuses the second, and the box says so.
#include "platform/owl/message_box_types.h"
#include "tests/ui/export_fixture.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST_F(ExportTest, APathOfMoreThan260BytesIsTaken) {
    WriteSave("3", gamewriter::AnnaSave());
    Start();
    const fs::path deep =
        out / std::string(100, 'd') / std::string(100, 'e') / std::string(100, 'f');
    fs::create_directories(deep);
    const fs::path file = deep / "quests.txt";
    ASSERT_GE(file.string().size(), 320u);
    EXPECT_EQ(SaveAs(Typing(file.string())).Result, owl::IdOk);
    EXPECT_EQ(Bytes(file).rfind("Quests for DKSAVE3.SAV", 0), 0u);
    EXPECT_EQ(view->GetSaveDialogData().FileName, file.string());
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ExportTest, APathTheSystemRefusesIsReported) {
    WriteSave("3", gamewriter::AnnaSave());
    Start();
    const fs::path start = fs::current_path();
    fs::path deep = out;
    fs::current_path(out);
    const std::string folder(200, 'd');
    for (int i = 0; i < 21; ++i) {  // each step relative, as no absolute path reaches the end
        fs::create_directory(folder);
        fs::current_path(folder);
        deep /= folder;
    }
    fs::current_path(start);
    ASSERT_GT(deep.string().size(), 4096u);
    SaveAs(Typing((deep / "quests.txt").string()));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Text, "Unable to open file");
    EXPECT_EQ(boxes.Boxes()[0].Caption, "File Error");
    EXPECT_EQ(boxes.Boxes()[0].Owner, view);
}

}  // namespace
