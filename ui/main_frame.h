// The program's frame: the quest list with its bars, and the map window that it owns beside it,
// which follows the save game the list shows.
#pragma once

#include "platform/owl/decorated_frame.h"

class DrawWindow;
class MapWindow;

class MainFrame : public TWithResponses<MainFrame, TDecoratedFrame> {
public:
    static const TResponseTable<MainFrame> Responses;

    MainFrame(const char* title, DrawWindow* view);

    MapWindow& GetMap() const { return *Map; }
    // Opens the map, or closes it when it is open.
    void CmMap();

protected:
    void SetupWindow() override;

private:
    // The frame closes: the map's state is kept for the next start.
    void EvClose();

    MapWindow* Map;  // a child: it goes with the frame
};
