// A rectangle by its edges; right and bottom lie just outside it.
#pragma once

struct TRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }

    friend bool operator==(const TRect&, const TRect&) = default;
};
