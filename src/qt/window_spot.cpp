#include "qt/window_spot.h"

#include <algorithm>
#include <array>

namespace {

constexpr int gap = 12;   // between two windows side by side

// The place in [low, high - length] nearest to `at`; `low` when the length
// does not fit.
int clamp_into(int at, int length, int low, int high) { return std::max(low, std::min(at, high - length)); }

qint64 area_of(const QRect& r) { return r.isEmpty() ? 0 : qint64(r.width()) * r.height(); }

}   // namespace

QPoint spot_near(const Surroundings& around, QSize whole) {
    const QRect& anchor = around.anchor;
    const QRect& room = around.room;
    const int room_right = room.left() + room.width(), room_bottom = room.top() + room.height();
    const int x_at_anchor = clamp_into(anchor.left(), whole.width(), room.left(), room_right);
    const int y_at_anchor = clamp_into(anchor.top(), whole.height(), room.top(), room_bottom);
    const std::array<QPoint, 4> beside{
        QPoint(anchor.left() + anchor.width() + gap, y_at_anchor),
        QPoint(anchor.left() - gap - whole.width(), y_at_anchor),
        QPoint(x_at_anchor, anchor.top() + anchor.height() + gap),
        QPoint(x_at_anchor, anchor.top() - gap - whole.height()),
    };
    for (const QPoint& spot : beside) {
        const QRect candidate(spot, whole);
        if (room.contains(candidate) && !candidate.intersects(anchor)) return spot;
    }
    // Nothing fits clear of the anchor. The part of `avoid` covered is its
    // overlap across times its overlap down, each least at one end of the
    // room: so the least of all is at one of the room's corners.
    const int left = room.left(), right = std::max(left, room_right - whole.width());
    const int top = room.top(), bottom = std::max(top, room_bottom - whole.height());
    QPoint best;
    qint64 least = -1;
    for (const QPoint& corner : {QPoint(right, top), QPoint(left, top), QPoint(right, bottom), QPoint(left, bottom)}) {
        const qint64 covered = area_of(QRect(corner, whole).intersected(around.avoid));
        if (least < 0 || covered < least) {
            least = covered;
            best = corner;
        }
    }
    return best;
}

QMargins frame_margins(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}
