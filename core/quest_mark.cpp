// The four marks' outlines and fills.
#include "core/quest_mark.h"

#include "core/deadline.h"

#include <array>

namespace core {

namespace {

constexpr std::array<MarkCorner, 3> kTriangle{{{6, 0}, {12, 12}, {0, 12}}};
constexpr std::array<MarkCorner, 4> kDiamond{{{6, 0}, {12, 6}, {6, 12}, {0, 6}}};
// A quest due later needs no attention yet: its dot is the smaller one, an octagon over the
// middle half of the square, which draws alike on every device.
constexpr std::array<MarkCorner, 8> kDot{
    {{5, 3}, {7, 3}, {9, 5}, {9, 7}, {7, 9}, {5, 9}, {3, 7}, {3, 5}}};
constexpr std::array<MarkCorner, 4> kSquare{{{1, 1}, {11, 1}, {11, 11}, {1, 11}}};

}  // namespace

MarkKind MarkKindOf(std::optional<int> daysLeft) {
    if (!daysLeft)
        return MarkKind::NoDueDate;
    switch (DeadlineOf(*daysLeft)) {
    case Deadline::Overdue:
        return MarkKind::Overdue;
    case Deadline::DueSoon:
        return MarkKind::DueSoon;
    case Deadline::Later:
        break;
    }
    return MarkKind::Later;
}

MarkColour MarkFill(MarkKind kind) {
    switch (kind) {
    case MarkKind::Overdue:
        return {213, 94, 0};  // vermilion
    case MarkKind::DueSoon:
        return {230, 159, 0};  // orange
    case MarkKind::Later:
        return {0, 158, 115};  // bluish green
    case MarkKind::NoDueDate:
        break;
    }
    return {190, 190, 190};  // a neutral grey
}

std::span<const MarkCorner> MarkOutline(MarkKind kind) {
    switch (kind) {
    case MarkKind::Overdue:
        return kTriangle;
    case MarkKind::DueSoon:
        return kDiamond;
    case MarkKind::Later:
        return kDot;
    case MarkKind::NoDueDate:
        break;
    }
    return kSquare;
}

}  // namespace core
