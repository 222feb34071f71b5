// MainFrame: View -> Map, and the map told of every save game the list shows.
#include "ui/main_frame.h"

#include "core/save_directory.h"
#include "res/resource_ids.h"
#include "ui/draw_window.h"
#include "ui/map_window.h"

using namespace core;

const TResponseTable<MainFrame> MainFrame::Responses = {
    CommandEntry<CM_MAP, &MainFrame::CmMap>(),
    EvCloseEntry<&MainFrame::EvClose>(),
};

MainFrame::MainFrame(const char* title, DrawWindow* view)
    : TWithResponses(nullptr, title, view, true), Map(new MapWindow(this)) {
    view->SetSaveGameShown(
        [this](const SaveSuffix& suffix) { Map->SaveGameShown(SaveGamePath(suffix)); });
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
