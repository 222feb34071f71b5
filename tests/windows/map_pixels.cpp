// map-pixels: the map window as this build's backend shows it, for the check that both
// backends draw the same map. Writes a game directory of the full-size demo map and a save
// game without quests whose cities have no names and whose party stands far off, opens the map at
// the game's own scale with the client's top-left at LEFT, TOP, and writes what the window shows of
// its top-left WIDTH x HEIGHT pixels to OUT as R, G, B bytes row by row. Fails when that is not
// exactly the core's rendering of the area.
//   map-pixels DIR LEFT TOP WIDTH HEIGHT OUT
#include "platform/owl/application.h"
#include "platform/owl/frame_window.h"
#include "platform/owl/scroller.h"
#include "platform/owl/testing/message_box_recorder.h"
#include "platform/owl/testing/run_messages.h"
#include "platform/owl/testing/window_pixels.h"
#include "tests/support/example_game.h"
#include "tests/support/temporary_home.h"
#include "tools/gamewriter/demo_map.h"
#include "tools/gamewriter/map_writer.h"
#include "ui/map_window.h"
#include "ui/quest_document.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

void WriteGame(const fs::path& root) {
    fs::create_directories(root / "SAVES");
    gamewriter::WriteFile(root / "darkland.lst",
                          gamewriter::ItemListBytes(gamewriter::ExampleItems()));
    gamewriter::SaveGame save = gamewriter::AnnaSave();
    for (gamewriter::Location& location : save.locations)
        location.name.clear();
    save.events.clear();  // no quest marks
    gamewriter::WriteFile(root / "SAVES" / "DKSAVE1.SAV", gamewriter::SaveGameBytes(save));
    gamewriter::WriteMapFiles(root, gamewriter::DemoTerrain({}), gamewriter::DemoSheetBytes(0),
                              gamewriter::DemoSheetBytes(1));
}

int Fail(const char* what) {
    std::fprintf(stderr, "map-pixels: %s\n", what);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7)
        return Fail("usage: map-pixels DIR LEFT TOP WIDTH HEIGHT OUT");
    const fs::path root = argv[1];
    const int left = std::atoi(argv[2]);
    const int top = std::atoi(argv[3]);
    const int width = std::atoi(argv[4]);
    const int height = std::atoi(argv[5]);
    WriteGame(root);
    fs::current_path(root);

    const TemporaryHome home;  // the map's kept place stays out of it
    const MessageBoxRecorder noPerson;
    TApplication app;
    auto* frame = new TFrameWindow(nullptr, "Zarvik", new TWindow(nullptr));
    auto* map = new MapWindow(frame);
    app.SetMainWindow(frame);
    if (!app.Start())
        return Fail("no window");
    QuestDocument document;
    if (!document.Load("1"))
        return Fail("the save game does not open");
    map->SaveGameShown(document);
    map->Open();
    map->ZoomNormal();
    map->Scroller->ScrollTo(left, top);
    RunMessagesFor(500);
    if (map->IsSchematic())
        return Fail(map->SchematicReason().c_str());
    if (map->Scroller->XPos() != left || map->Scroller->YPos() != top)
        return Fail("the map does not scroll that far");

    const std::vector<std::uint32_t> shown = WindowPixels(*map, {0, 0, width, height});
    world_map::PixelBuffer expected;
    map->Drawing().Render(world_map::MapScale(), {left, top, width, height}, expected);
    if (shown.size() != expected.pixels.size())
        return Fail("the window is smaller than the area");
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i] != (expected.pixels[i] & 0xFFFFFF))
            return Fail("the window does not show the core's pixels");

    std::ofstream out(argv[6], std::ios::binary);
    for (const std::uint32_t pixel : shown) {
        const char rgb[] = {static_cast<char>(pixel >> 16), static_cast<char>(pixel >> 8),
                            static_cast<char>(pixel)};
        out.write(rgb, 3);
    }
    return out ? 0 : Fail("cannot write the pixels");
}
