// A game directory, the application, a message-box recorder and the frame with the quest view
// as the program builds them, with save games written for each test.
#pragma once

#include "platform/owl/application.h"
#include "platform/owl/dc.h"
#include "platform/owl/decorated_frame.h"
#include "platform/owl/point.h"
#include "platform/owl/screen_dc.h"
#include "platform/owl/scroller.h"
#include "platform/owl/testing/message_box_recorder.h"
#include "platform/owl/text_gadget.h"
#include "res/program_resources.h"
#include "tests/support/example_game.h"
#include "tests/support/game_directory.h"
#include "tests/support/temporary_home.h"
#include "ui/draw_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// What a Paint drew: where, which text, in which font and colour; which shapes.
struct DrawnText {
    int x;
    int y;
    std::string text;
    const TFont* font;
    TColor color;
};

struct DrawnShape {
    std::vector<TPoint> points;
    TColor fill;
    TColor edge;
};

class RecordingDC : public TScreenDC {
public:
    std::vector<DrawnText> Drawn;
    std::vector<DrawnShape> Shapes;

    bool TextOut(int x, int y, std::string_view text) override {
        Drawn.push_back({x, y, std::string(text), GetSelectedFont(), GetTextColor()});
        return true;
    }
    bool Polygon(std::span<const TPoint> points, const TColor& fill, const TColor& edge) override {
        Shapes.push_back({{points.begin(), points.end()}, fill, edge});
        return true;
    }
};

class QuestViewTest : public testing::Test {
protected:
    QuestViewTest() {
        game.Enter();
        game.WriteItemList(gamewriter::ExampleItems());
    }

    // The example's three quests, repeated.
    static gamewriter::SaveGame RepeatedSave(int copies) {
        gamewriter::SaveGame save = gamewriter::AnnaSave();
        const std::vector<gamewriter::Event> once = save.events;
        save.events.clear();
        for (int i = 0; i < copies; ++i)
            save.events.insert(save.events.end(), once.begin(), once.end());
        return save;
    }

    void WriteSave(const std::string& suffix, const gamewriter::SaveGame& save) {
        game.WriteSave("DKSAVE" + suffix + ".SAV", save);
    }

    // Frame and view as the program makes them, shown, with the first Reload done.
    void Start(int width = 650, int height = 450) {
        view = new DrawWindow(nullptr, &status, &deadlines);
        view->SetPartyText(&party);
        view->SetChangesText(&changes);
        frame = new TDecoratedFrame(nullptr, "Zarvik", view, true);
        frame->Attr.X = 75;
        frame->Attr.Y = 50;
        frame->Attr.W = width;
        frame->Attr.H = height;
        app.SetMainWindow(frame);
        ASSERT_TRUE(app.Start());
        app.RunUntilIdle();
    }

    void Resize(int width, int height) {
        frame->MoveWindow(75, 50, width, height);
        app.RunUntilIdle();
    }

    std::vector<DrawnText> PaintNow() {
        RecordingDC dc;
        PaintInto(dc);
        return dc.Drawn;
    }
    std::vector<DrawnShape> PaintShapes() {
        RecordingDC dc;
        PaintInto(dc);
        return dc.Shapes;
    }
    // The whole client area, in the document's coordinates as the scroller has moved them.
    void PaintInto(RecordingDC& dc) {
        const TRect client = view->GetClientRect();
        const TPoint scrolled = view->Scroller ? Position() : TPoint{};
        TRect shown{client.left + scrolled.x, client.top + scrolled.y, client.right + scrolled.x,
                    client.bottom + scrolled.y};
        view->Paint(dc, true, shown);
        EXPECT_EQ(dc.GetSelectedFont(), nullptr) << "Paint restores the font it found";
    }

    TPoint Position() const { return {view->Scroller->XPos(), view->Scroller->YPos()}; }

    TemporaryHome home;  // the settings the program keeps stay the test's own
    gamewriter::GameDirectory game;
    TTextGadget status{0};
    TTextGadget deadlines{0};
    TTextGadget party{0};
    TTextGadget changes{0};
    MessageBoxRecorder boxes;
    TApplication app{nullptr, &ProgramModule()};  // the program's resources, as ZarvikApp has
    DrawWindow* view = nullptr;
    TDecoratedFrame* frame = nullptr;
};
