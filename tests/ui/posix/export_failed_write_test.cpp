// Save As where writing fails halfway, by a file size limit that only a POSIX system sets
// for one process.
#include "platform/owl/message_box_types.h"
#include "tests/support/posix/file_size_limit.h"
#include "tests/ui/export_fixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

TEST_F(ExportTest, AFailedWriteIsReportedAndTheOldFileStays) {
    WriteSave("3", gamewriter::AnnaSave());
    Start();
    std::ofstream(out / "old.txt", std::ios::binary) << "old content";
    MessageBoxRecorder answers([](const MessageBoxRecord& box) {
        return box.Type == (owl::MbYesNo | owl::MbIconWarning) ? owl::IdYes : owl::IdOk;
    });
    {
        const FileSizeLimit limit(20);  // the export is longer
        SaveAs(Typing((out / "old.txt").string()));
    }
    ASSERT_EQ(answers.Boxes().size(), 2u);  // replace?, then the failure
    EXPECT_EQ(answers.Boxes()[1].Text, "Unable to write file");
    EXPECT_EQ(answers.Boxes()[1].Caption, "File Error");
    EXPECT_EQ(answers.Boxes()[1].Type, owl::MbOk | owl::MbIconWarning);
    EXPECT_EQ(Bytes(out / "old.txt"), "old content");
    EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 1)
        << "no half-written file is left beside it";
}

}  // namespace
