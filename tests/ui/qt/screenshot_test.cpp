// The whole window on the demo game under a light and a dark palette: the status bar counts
// overdue and due-soon quests and the view marks them. With ZARVIK_SCREENSHOTS set to a folder
// the two windows are saved there as zarvik-light.png and zarvik-dark.png (scripts/screenshots).
#include "tests/ui/program_fixture.h"
#include "tests/ui/qt/frame_widget.h"

#include "tools/gamewriter/demo_game.h"

#include <QApplication>
#include <QPalette>
#include <QPixmap>

#include <cstdlib>
#include <regex>
#include <string>

namespace {

QPalette DarkPalette(QPalette palette) {
    const QColor window(45, 45, 50), base(30, 30, 36), text(235, 235, 230);
    for (const auto role : {QPalette::Window, QPalette::Button})
        palette.setColor(role, window);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    return palette;
}

class ScreenshotTest : public ProgramTest, public testing::WithParamInterface<const char*> {
protected:
    ScreenshotTest() : before(QApplication::palette()) {
        gamewriter::WriteDemoGame(game.Root());
        if (std::string(GetParam()) == "dark")
            QApplication::setPalette(DarkPalette(before));
    }
    ~ScreenshotTest() override { QApplication::setPalette(before); }

    QPalette before;
};

TEST_P(ScreenshotTest, DemoGameShowsMarksAndCounts) {
    StartProgram();
    const auto& counts = dynamic_cast<const TTextGadget&>(*StatusBar().Gadgets().at(2));
    std::smatch numbers;
    const std::string text = counts.GetText();
    ASSERT_TRUE(std::regex_match(text, numbers, std::regex("Overdue: (\\d+), due soon: (\\d+)")))
        << text;
    EXPECT_GT(std::stoi(numbers[1]), 0) << "the demo has overdue quests";
    EXPECT_GT(std::stoi(numbers[2]), 0) << "and quests due soon";

    const QPixmap window = FrameWidget(Frame()).grab();
    EXPECT_EQ(window.size(), QSize(650, 450));
    if (const char* folder = std::getenv("ZARVIK_SCREENSHOTS")) {
        EXPECT_TRUE(window.save(QString(folder) + "/zarvik-" + GetParam() + ".png"));
    }
}

INSTANTIATE_TEST_SUITE_P(Palettes, ScreenshotTest, testing::Values("light", "dark"));

}  // namespace
