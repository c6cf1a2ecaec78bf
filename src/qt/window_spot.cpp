#include "qt/window_spot.h"

namespace {
constexpr int gap = 12;   // between the two frames
}   // namespace

std::optional<QPoint> spot_beside(const QRect& first_frame, QSize client, const QMargins& frame, const QRect& room) {
    const QSize whole = client.grownBy(frame);
    const int top = first_frame.top();
    for (const int left : {first_frame.right() + 1 + gap, first_frame.left() - gap - whole.width()}) {
        const QRect candidate(QPoint(left, top), whole);
        if (room.contains(candidate)) return candidate.topLeft() + QPoint(frame.left(), frame.top());
    }
    return std::nullopt;
}
