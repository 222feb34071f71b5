// MainFrame: View -> Map, and the map told of every save game the list shows.
#include "ui/main_frame.h"

#include "res/resource_ids.h"
#include "ui/draw_window.h"
#include "ui/map_window.h"

const TResponseTable<MainFrame> MainFrame::Responses = {
    CommandEntry<CM_MAP, &MainFrame::CmMap>(),
    EvCloseEntry<&MainFrame::EvClose>(),
};

MainFrame::MainFrame(const char* title, DrawWindow* view)
    : TWithResponses(nullptr, title, view, true), Map(new MapWindow(this)) {
    view->SetSaveGameShown([this, view] {
        Map->SaveGameShown(view->GetDocument());
        Map->SelectQuest(view->GetSelectedQuest());
    });
    view->SetQuestSelected([this](std::optional<int> number) { Map->SelectQuest(number); });
    Map->SetQuestPicked([view](int number) { view->SelectQuest(number); });
}

// The map opens as it was left, once the frame and the first save game are shown.
void MainFrame::SetupWindow() {
    TDecoratedFrame::SetupWindow();
    if (MapWindow::WasOpen())
        PostMessage(owl::WmCommand, CM_MAP, 0);
}

void MainFrame::CmMap() {
    if (Map->IsOpen())
        Map->Close();
    else
        Map->Open();
}

void MainFrame::EvClose() {
    Map->KeepForNextStart();
    TWindow::EvClose();
}
