#pragma once
#include <chrono>
#include <QLoggingCategory>

// Where the time before the first frame goes: with the logging rule
// "snake.startup.debug=true" (QT_LOGGING_RULES) each stage is logged as
// "snake.startup: NAME NS", NS the monotonic clock in nanoseconds, which
// bench/startup_memory.py --stages reads against the moment it started the
// program. Otherwise a mark costs one check. Header-only, so that the
// benchmark's bare window marks the same stages.
inline const QLoggingCategory& startup_stages() {
    static const QLoggingCategory category("snake.startup", QtWarningMsg);
    return category;
}

inline void mark_stage(const char* name) {
    if (!startup_stages().isDebugEnabled()) return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
    qCDebug(startup_stages, "%s %lld", name, ns);
}
