#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <QObject>
#include <vector>

#include "platform/timers.h"

class QTimer;

// The game's timers on QTimer. Precise timers, so that the 10 ms tick of the
// hardest level really comes every 10 ms and not at the coarse timer's whim.
class QtTimerService : public QObject, public TimerService {
    Q_OBJECT
public:
    explicit QtTimerService(QObject* parent = nullptr);
    ~QtTimerService() override;

    void bind(const Timer& timer, std::function<void()> on_fire) override;
    void sync() override;

    // The real timer behind a bound model timer (tests look at it).
    const QTimer* real_timer(const Timer& timer) const;

private:
    struct Bound {
        const Timer* model;
        QTimer* real;
        uint64_t stamp = 0;
    };
    std::vector<Bound> bound_;
};
