/*
 * Keeps at most one drawing job in a process-wide slot: start launches it on another thread,
 * title_words and labels wait for it and move out their part when direction and ratio match, and
 * drop waits for it and empties the slot.
 */
#include "qt/drawn_ahead.h"

#include <future>
#include <optional>

#include "forms/main_window_layout.h"
#include "qt/startup_stages.h"
#include "qt/twips.h"

namespace drawn_ahead {

namespace {

struct Drawn {
    std::unique_ptr<TitleWords> title_words;
    std::vector<PlayfieldWidget::LabelPicture> labels;
};

struct Started {
    Qt::LayoutDirection direction;
    qreal ratio;
    std::future<Drawn> drawn;
    std::optional<Drawn> done;

    // A future can be read only once, so its result is kept in done; each part can then be taken
    // by a separate call.
    Drawn& get() {
        if (!done) done = drawn.get();
        return *done;
    }
};

std::optional<Started>& started() {
    static std::optional<Started> one;
    return one;
}

}   // namespace

void register_fonts() { TitleWords::register_fonts(); }

void start(Qt::LayoutDirection direction, qreal ratio) {
    // Any earlier job is waited for and dropped first, so the slot holds one job only.
    drop();
    started() = Started{
        direction, ratio,
        std::async(std::launch::async,
                   [direction, ratio] {
                       const MainWindowControls& layout = designed_main_window();
                       Drawn drawn{std::make_unique<TitleWords>(twips::rect_px(layout.BACKGROUND), direction, ratio),
                                   PlayfieldWidget::draw_labels(layout, ratio, direction)};
                       mark_stage("drawn ahead");
                       return drawn;
                   }),
        std::nullopt};
}

std::unique_ptr<TitleWords> title_words(const QRectF& box, Qt::LayoutDirection direction, qreal ratio) {
    auto& ahead = started();
    if (!ahead || ahead->direction != direction || ahead->ratio != ratio) return nullptr;
    if (box != twips::rect_px(designed_main_window().BACKGROUND)) return nullptr;
    // A second call gets a null pointer, since the first moved the title out.
    return std::move(ahead->get().title_words);
}

std::vector<PlayfieldWidget::LabelPicture> labels(qreal ratio, Qt::LayoutDirection direction) {
    auto& ahead = started();
    if (!ahead || ahead->direction != direction || ahead->ratio != ratio) return {};
    return std::move(ahead->get().labels);
}

void drop() {
    auto& ahead = started();
    if (!ahead) return;
    if (!ahead->done) ahead->drawn.wait();
    ahead.reset();
}

}   // namespace drawn_ahead
