// Where a frame's decorations and its client go. Each decoration, in the order it was
// inserted, takes a strip along its edge of what the ones before it left: inserted first at
// the bottom, a status bar spans the frame's width; a tool bar inserted next at the left
// runs from the client's top to the status bar's top. The client fills what is left.
#pragma once

#include "platform/owl/rect.h"
#include "platform/owl/size.h"

#include <vector>

enum class TLocation { Top, Left, Bottom, Right };

struct TDecorationRequest {
    TLocation Location = TLocation::Top;
    TSize Size;  // only its extent across the edge counts: height at top and bottom
};

struct TDecorationLayout {
    std::vector<TRect> Decorations;  // in the order of the requests
    TRect Client;
};

TDecorationLayout LayOutDecorations(const TRect& area,
                                    const std::vector<TDecorationRequest>& requests);
