// The three deadline marks as polygons over a square.
#include "ui/deadline_mark.h"

#include <vector>

using namespace core;

namespace {

// Vermilion, orange and bluish green.
constexpr TColor kOverdue{213, 94, 0};
constexpr TColor kDueSoon{230, 159, 0};
constexpr TColor kLater{0, 158, 115};

std::vector<TPoint> Triangle(const TRect& s) {
    return {{(s.left + s.right) / 2, s.top}, {s.right, s.bottom}, {s.left, s.bottom}};
}

std::vector<TPoint> Diamond(const TRect& s) {
    const int x = (s.left + s.right) / 2;
    const int y = (s.top + s.bottom) / 2;
    return {{x, s.top}, {s.right, y}, {x, s.bottom}, {s.left, y}};
}

// A round dot, as an octagon: it draws alike on every device.
std::vector<TPoint> Dot(const TRect& s) {
    const int third = s.Width() / 3;
    const int thirdDown = s.Height() / 3;
    return {{s.left + third, s.top},        {s.right - third, s.top},
            {s.right, s.top + thirdDown},   {s.right, s.bottom - thirdDown},
            {s.right - third, s.bottom},    {s.left + third, s.bottom},
            {s.left, s.bottom - thirdDown}, {s.left, s.top + thirdDown}};
}

}  // namespace

TColor DeadlineColor(Deadline deadline) {
    switch (deadline) {
    case Deadline::Overdue:
        return kOverdue;
    case Deadline::DueSoon:
        return kDueSoon;
    case Deadline::Later:
        break;
    }
    return kLater;
}

void DrawDeadlineMark(TDC& dc, Deadline deadline, const TRect& square, const TColor& edge) {
    std::vector<TPoint> shape;
    switch (deadline) {
    case Deadline::Overdue:
        shape = Triangle(square);
        break;
    case Deadline::DueSoon:
        shape = Diamond(square);
        break;
    case Deadline::Later:
        shape = Dot(square);
        break;
    }
    dc.Polygon(shape, DeadlineColor(deadline), edge);
}
