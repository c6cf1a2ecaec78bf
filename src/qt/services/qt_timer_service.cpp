#include "qt/services/qt_timer_service.h"

#include <QTimer>

#include "platform/timer.h"

QtTimerService::QtTimerService(QObject* parent) : QObject(parent) {}

QtTimerService::~QtTimerService() = default;

void QtTimerService::bind(const Timer& timer, std::function<void()> on_fire) {
    auto* real = new QTimer(this);
    real->setTimerType(Qt::PreciseTimer);
    connect(real, &QTimer::timeout, this, std::move(on_fire));
    bound_.push_back({&timer, real});
}

void QtTimerService::sync() {
    for (Bound& b : bound_) {
        const Timer& t = *b.model;
        if (!t.enabled()) {
            if (b.real->isActive()) b.real->stop();
            continue;
        }
        // Restart only when a new period began: switching on a timer that
        // already runs must not hold its next event back.
        if (!b.real->isActive() || b.stamp != t.period_start()) {
            b.stamp = t.period_start();
            b.real->start(t.interval());
        }
    }
}

const QTimer* QtTimerService::real_timer(const Timer& timer) const {
    for (const Bound& b : bound_) {
        if (b.model == &timer) return b.real;
    }
    return nullptr;
}
