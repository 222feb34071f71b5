// Strips taken from the remaining rectangle, never more than it still holds.
#include "platform/owl/decoration_layout.h"

#include <algorithm>

// Walks the requests in order, cutting each strip from the rectangle still left, and gives the
// remainder to the client.
TDecorationLayout LayOutDecorations(const TRect& area,
                                    const std::vector<TDecorationRequest>& requests) {
    TDecorationLayout layout;
    TRect rest = area;
    for (const TDecorationRequest& request : requests) {
        TRect strip = rest;
        switch (request.Location) {
        case TLocation::Top:
            // One assignment sets both sides of the cut, so strip and remainder meet exactly: in
            // 0..100 a height of 30 gives 0..30 and leaves 30..100, while 150 is held to 100 and
            // leaves nothing.
            strip.bottom = rest.top = std::min(rest.bottom, rest.top + request.Size.cy);
            break;
        case TLocation::Bottom:
            strip.top = rest.bottom = std::max(rest.top, rest.bottom - request.Size.cy);
            break;
        case TLocation::Left:
            strip.right = rest.left = std::min(rest.right, rest.left + request.Size.cx);
            break;
        case TLocation::Right:
            strip.left = rest.right = std::max(rest.left, rest.right - request.Size.cx);
            break;
        }
        layout.Decorations.push_back(strip);
    }
    layout.Client = rest;
    return layout;
}
