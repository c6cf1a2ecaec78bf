// Draws the game's pictures and icons into assets/.
//
// Everything is drawn from code so that each resolution is rendered on its
// own (the @2x files are not scaled-up copies) and the art can be changed and
// regenerated in one step.
//
//   make_assets [ASSETS_DIR] [--preview DIR]
//
// --preview also writes PNGs that show the pictures the way the game shows
// them (status line, snake, score window), for checking by eye.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPoint>
#include <QRadialGradient>
#include <QString>
#include <QStringList>
#include <QtEndian>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// Sizes the game's windows rely on (pixels at the usual 15 twips per pixel).
constexpr int kBackgroundW = 424;
constexpr int kBackgroundH = 488;
constexpr int kTitleW = 442;
constexpr int kTitleH = 351;
constexpr int kClientW = 298;   // main window client area
constexpr int kClientH = 274;
constexpr int kScoresW = 319;   // score window client area
constexpr int kScoresH = 205;
// The title picture is stretched into this box, whose top lies 8 px above
// the client area (that strip is clipped).
constexpr double kBoxW = 297;
constexpr double kBoxH = 281;
constexpr double kBoxTop = -8;

// The game's colours.
const QColor kSegmentFill(64, 64, 64);
const QColor kFood(255, 0, 0);
const QColor kOutline(0, 0, 0);

constexpr int kJpegQuality = 85;

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
double smoothstep(double e0, double e1, double x) {
    const double t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// ---------------------------------------------------------------------------
// Deterministic value noise: the same picture on every run and at every scale.

std::uint32_t hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h =
        seed * 0x9E3779B9u ^ static_cast<std::uint32_t>(x) * 0x85EBCA6Bu ^ static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

double lattice(int x, int y, std::uint32_t seed) { return hash(x, y, seed) / 4294967295.0; }

double valueNoise(double x, double y, std::uint32_t seed) {
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double fx = smoothstep(0, 1, x - x0);
    const double fy = smoothstep(0, 1, y - y0);
    const double a = lattice(x0, y0, seed), b = lattice(x0 + 1, y0, seed);
    const double c = lattice(x0, y0 + 1, seed), d = lattice(x0 + 1, y0 + 1, seed);
    const double top = a + (b - a) * fx;
    const double bottom = c + (d - c) * fx;
    return top + (bottom - top) * fy;
}

// Fractal noise in 0..1, centred on 0.5.
double fbm(double x, double y, std::uint32_t seed, int octaves) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * valueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 101u);
        norm += amp;
        x = x * 2.03 + 17.1;
        y = y * 2.03 + 9.7;
        amp *= 0.5;
    }
    return sum / norm;
}

struct Rgb {
    double r, g, b;
};

Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

QRgb toQRgb(Rgb c) {
    auto ch = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); };
    return qRgb(ch(c.r), ch(c.g), ch(c.b));
}

// ---------------------------------------------------------------------------
// The meadow: the shared backdrop of both windows and of the title.
// Coordinates are client-area pixels at scale 1.

Rgb meadowColour(double x, double y, double grain) {
    // Pale mint at the top, warming to pale sand further down.
    const Rgb top{237, 246, 228};
    const Rgb bottom{247, 238, 214};
    Rgb c = mix(top, bottom, smoothstep(0, 300, y + 0.25 * x));

    // Broad, soft patches, a little greener or a little warmer.
    const double n = fbm(x / 85.0, y / 85.0, 11, 4) - 0.5;
    const Rgb green{221, 238, 205};
    const Rgb warm{249, 236, 206};
    c = n > 0 ? mix(c, green, clamp01(n * 1.9)) : mix(c, warm, clamp01(-n * 1.9));

    // A faint grain, like sand.
    const double g = (fbm(x / 2.5, y / 2.5, 29, 2) - 0.5) * 7.0 * grain;
    return {c.r + g, c.g + g, c.b + g * 0.8};
}

// Fills `img` with the meadow; `toClient` maps a device pixel centre to
// client coordinates.
template <typename Map>
void fillMeadow(QImage& img, Map toClient, double grain) {
    for (int j = 0; j < img.height(); ++j) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(j));
        for (int i = 0; i < img.width(); ++i) {
            const QPointF p = toClient(i + 0.5, j + 0.5);
            line[i] = toQRgb(meadowColour(p.x(), p.y(), grain));
        }
    }
}

// Faint snake scales over the meadow, in client coordinates on `p`'s
// transform. They fade in between `fadeFrom` and `fadeTo` from the top, so
// the status line (and on the title, the message band) stays calm.
void drawScales(QPainter& p, double width, double height, double fadeFrom = 34, double fadeTo = 70) {
    constexpr double r = 10.0;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    for (int row = 0; row * r <= height + r; ++row) {
        const double cy = row * r;
        const double shift = (row % 2) ? r : 0.0;
        for (double cx = -2 * r + shift; cx <= width + 2 * r; cx += 2 * r) {
            const double fade = smoothstep(fadeFrom, fadeTo, cy + r);
            const double patch = smoothstep(0.35, 0.7, fbm(cx / 60.0, cy / 60.0, 53, 3));
            const double a = fade * (0.25 + 0.75 * patch);
            if (a <= 0.01) continue;
            const QRectF box(cx - r, cy - r, 2 * r, 2 * r);
            // A light edge just below a darker one reads as a soft relief.
            p.setPen(QPen(QColor(255, 255, 255, static_cast<int>(90 * a)), 1.0));
            p.drawArc(box.translated(0, 1.0), 180 * 16, 180 * 16);
            p.setPen(QPen(QColor(92, 118, 64, static_cast<int>(34 * a)), 1.0));
            p.drawArc(box, 180 * 16, 180 * 16);
        }
    }
    p.restore();
}

QImage renderBackground(int scale) {
    QImage img(kBackgroundW * scale, kBackgroundH * scale, QImage::Format_RGB32);
    fillMeadow(
        img, [scale](double x, double y) { return QPointF(x / scale, y / scale); }, 1.0);
    QPainter p(&img);
    p.scale(scale, scale);
    drawScales(p, kBackgroundW, kBackgroundH);
    return img;
}

// ---------------------------------------------------------------------------
// Helpers for soft shadows.

// Box blur (three passes, close to a gaussian) of a premultiplied image.
void blur(QImage& img, int radius) {
    if (radius < 1) return;
    const int w = img.width(), h = img.height();
    std::vector<int> acc(4);
    std::vector<QRgb> tmp(static_cast<std::size_t>(std::max(w, h)));
    auto pass = [&](QRgb* data, int n, int stride) {
        for (int k = 0; k < n; ++k) tmp[static_cast<std::size_t>(k)] = data[k * stride];
        const int div = 2 * radius + 1;
        int a = 0, r = 0, g = 0, b = 0;
        auto at = [&](int k) { return tmp[static_cast<std::size_t>(std::clamp(k, 0, n - 1))]; };
        for (int k = -radius; k <= radius; ++k) {
            const QRgb c = at(k);
            a += qAlpha(c), r += qRed(c), g += qGreen(c), b += qBlue(c);
        }
        for (int k = 0; k < n; ++k) {
            data[k * stride] = qRgba(r / div, g / div, b / div, a / div);
            const QRgb out = at(k - radius), in = at(k + radius + 1);
            a += qAlpha(in) - qAlpha(out), r += qRed(in) - qRed(out);
            g += qGreen(in) - qGreen(out), b += qBlue(in) - qBlue(out);
        }
    };
    auto* bits = reinterpret_cast<QRgb*>(img.bits());
    const int stride = static_cast<int>(img.bytesPerLine() / 4);
    for (int round = 0; round < 3; ++round) {
        for (int y = 0; y < h; ++y) pass(bits + y * stride, w, 1);
        for (int x = 0; x < w; ++x) pass(bits + x, h, stride);
    }
}

// A transparent layer the size of `target`.
QImage layerFor(const QImage& target) {
    QImage layer(target.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    return layer;
}

// ---------------------------------------------------------------------------
// Fonts

QString gAssetsDir;
QString gDisplayFamily;   // rounded, friendly: the title
QString gSansFamily;      // Arial-like: the game's own text

QString loadFont(const QString& file) {
    // The bundled fonts, from the target folder or else from the source tree.
    QString path = gAssetsDir + "/fonts/" + file;
    if (!QFile::exists(path)) path = QString(SNAKE_ASSETS_DIR) + "/fonts/" + file;
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty()) {
        std::fprintf(stderr, "make_assets: cannot load font %s\n", qPrintable(file));
        std::exit(1);
    }
    return families.first();
}

// Sizes in pixels: the game's point sizes are meant at 96 dpi (pt * 4/3).
QFont font(const QString& family, int pixelSize, int weight) {
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setWeight(static_cast<QFont::Weight>(weight));
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// ---------------------------------------------------------------------------
// The title picture.

// A path on the 8-px grid the game's snake moves on, from the tail forward.
std::vector<QPoint> snakeCells(QPoint start, const char* moves) {
    std::vector<QPoint> cells{start};
    for (const char* m = moves; *m; ++m) {
        QPoint next = cells.back();
        switch (*m) {
            case 'R': next.rx() += 1; break;
            case 'L': next.rx() -= 1; break;
            case 'U': next.ry() -= 1; break;
            case 'D': next.ry() += 1; break;
            default: continue;
        }
        cells.push_back(next);
    }
    return cells;
}

// One segment as the game draws it: 9 x 9, black outline, dark-grey fill.
void drawSegment(QPainter& p, QPointF at, const QColor& fill) {
    p.fillRect(QRectF(at, QSizeF(9, 9)), kOutline);
    p.fillRect(QRectF(at + QPointF(1, 1), QSizeF(7, 7)), fill);
}

QImage renderTitle(int scale) {
    QImage img(kTitleW * scale, kTitleH * scale, QImage::Format_RGB32);
    const double sx = kTitleW * scale / kBoxW;
    const double sy = kTitleH * scale / kBoxH;
    // Draw in client coordinates of the main window, with the stretch the
    // game applies undone in advance: after the game squeezes the picture
    // into its box, circles are round and text has its natural width.
    QTransform toDevice;
    toDevice.scale(sx, sy);
    toDevice.translate(0, -kBoxTop);
    const QTransform toClient = toDevice.inverted();
    fillMeadow(
        img, [&](double x, double y) { return toClient.map(QPointF(x, y)); }, 0.0);

    // The game writes its messages ("You lost!", "Game paused!") in black
    // bold over the picture, from just under the status line down to about
    // y 84. That band is kept plain and light; the art sits below it.
    constexpr double kBandTop = 34;
    constexpr double kBandBottom = 92;
    constexpr double kLogoTop = 100;
    constexpr double kLogoSize = 60;
    constexpr double kSnakeTop = 154;

    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setTransform(toDevice);
    drawScales(p, kBoxW, kBoxH, kBandBottom + 4, kBandBottom + 40);

    // A soft light pool behind the art.
    {
        QRadialGradient glow(QPointF(148.5, 180), 150);
        glow.setColorAt(0.0, QColor(255, 255, 250, 170));
        glow.setColorAt(0.55, QColor(255, 255, 250, 90));
        glow.setColorAt(1.0, QColor(255, 255, 250, 0));
        p.fillRect(QRectF(0, kBandTop, kBoxW, kBoxH), glow);
    }

    // The message band: a very soft light strip that fades out at its
    // edges, so it reads as part of the picture also when it is empty.
    {
        QLinearGradient across(0, 0, kBoxW, 0);
        across.setColorAt(0.0, QColor(255, 255, 250, 0));
        across.setColorAt(0.2, QColor(255, 255, 250, 150));
        across.setColorAt(0.8, QColor(255, 255, 250, 150));
        across.setColorAt(1.0, QColor(255, 255, 250, 0));
        QImage strip = layerFor(img);
        {
            QPainter s(&strip);
            s.setTransform(toDevice);
            s.fillRect(QRectF(0, kBandTop + 4, kBoxW, kBandBottom - kBandTop - 8), across);
        }
        blur(strip, 3 * scale);
        p.save();
        p.resetTransform();
        p.drawImage(0, 0, strip);
        p.restore();
    }

    const double cx = kBoxW / 2;

    // "Snake", large.
    {
        const QFont f = font(gDisplayFamily, kLogoSize, QFont::Bold);
        QPainterPath text;
        text.addText(0, 0, f, "Snake");
        const QRectF r = text.boundingRect();
        text.translate(cx - r.center().x(), kLogoTop - r.top());

        QImage shadow = layerFor(img);
        {
            QPainter s(&shadow);
            s.setRenderHint(QPainter::Antialiasing);
            s.setTransform(toDevice);
            s.translate(1.5, 3);
            s.setPen(QPen(QColor(20, 50, 20, 120), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            s.setBrush(QColor(20, 50, 20, 120));
            s.drawPath(text);
        }
        blur(shadow, 2 * scale);
        p.save();
        p.resetTransform();
        p.drawImage(0, 0, shadow);
        p.restore();

        p.setPen(QPen(QColor(24, 64, 28), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(text);
        const QRectF tr = text.boundingRect();
        QLinearGradient fill(0, tr.top(), 0, tr.bottom());
        fill.setColorAt(0.0, QColor(138, 204, 92));
        fill.setColorAt(0.5, QColor(72, 160, 64));
        fill.setColorAt(1.0, QColor(38, 112, 46));
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawPath(text);
        // A gloss on the upper half of the letters.
        p.save();
        p.setClipPath(text);
        QLinearGradient gloss(0, tr.top(), 0, tr.center().y());
        gloss.setColorAt(0.0, QColor(255, 255, 255, 110));
        gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.fillRect(QRectF(tr.left(), tr.top(), tr.width(), tr.height() * 0.5), gloss);
        p.restore();
    }

    // A snake from the game's own squares, winding towards a red food square.
    {
        const std::vector<QPoint> cells = snakeCells({0, 2}, "RRRRUURRRRRDDDDRRRRRUURRR");
        const QPoint headCell = cells.back();
        const QPoint foodCell = headCell + QPoint(2, 0);
        const double width = foodCell.x() * 8 + 9;
        const QPointF origin(std::round(cx - width / 2), kSnakeTop);
        auto at = [&](QPoint c) { return origin + QPointF(c.x() * 8, c.y() * 8); };

        QImage shadow = layerFor(img);
        {
            QPainter s(&shadow);
            s.setTransform(toDevice);
            for (const QPoint& c : cells)
                s.fillRect(QRectF(at(c) + QPointF(1, 2), QSizeF(9, 9)), QColor(30, 50, 20, 70));
            s.fillRect(QRectF(at(foodCell) + QPointF(1, 2), QSizeF(9, 9)), QColor(80, 20, 10, 60));
        }
        blur(shadow, scale + 1);
        p.save();
        p.resetTransform();
        p.drawImage(0, 0, shadow);
        p.restore();

        p.setRenderHint(QPainter::Antialiasing, false);
        for (const QPoint& c : cells) drawSegment(p, at(c), kSegmentFill);
        const QPointF head = at(headCell);
        p.setRenderHint(QPainter::Antialiasing);
        // Two eyes looking ahead.
        for (double ey : {1.2, 5.3}) {
            p.fillRect(QRectF(head + QPointF(4.3, ey), QSizeF(3, 2.5)), QColor(250, 250, 240));
            p.fillRect(QRectF(head + QPointF(5.8, ey + 0.5), QSizeF(1.5, 1.5)), Qt::black);
        }
        // A forked tongue, tasting the food.
        QPainterPath tongue;
        tongue.moveTo(head + QPointF(9, 4.5));
        tongue.lineTo(head + QPointF(12, 4.5));
        tongue.moveTo(head + QPointF(14, 3));
        tongue.lineTo(head + QPointF(12, 4.5));
        tongue.lineTo(head + QPointF(14, 6));
        p.setPen(QPen(QColor(200, 20, 30), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tongue);

        const QPointF food = at(foodCell);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(QRectF(food, QSizeF(9, 9)), QColor(150, 0, 0));
        p.fillRect(QRectF(food + QPointF(1, 1), QSizeF(7, 7)), kFood);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(QRectF(food + QPointF(2, 2), QSizeF(2, 2)), QColor(255, 190, 180));
    }

    // Below the snake (box y 206 to 255) the game writes the invitation on a
    // light pill and the keys under it, in the player's language
    // (src/qt/title_words.cpp): the picture leaves that band to it.
    return img;
}

// The title as the game shows it at scales 1 and 2: stretched into its box
// here, exactly as the game's painter would stretch it, so that the first
// frame has no picture to scale.
QImage fitToBox(const QImage& title, int scale) {
    const QImage source = title.convertToFormat(QImage::Format_RGB32);
    QImage img(static_cast<int>(kBoxW) * scale, static_cast<int>(kBoxH) * scale, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(img.rect()), source, QRectF(source.rect()));
    return img;
}

// ---------------------------------------------------------------------------
// Icons: an S-shaped snake of squares about to reach a red food square.
// Cells on a 6 x 5 grid, listed from the tail to the head.

const std::vector<QPoint> kIconSnake{{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {4, 3}, {4, 2}, {3, 2},
                                     {2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}, {1, 0}, {2, 0}, {3, 0}};
const QPoint kIconFood{5, 0};
constexpr int kIconCols = 6;
constexpr int kIconRows = 5;

struct IconGeometry {
    int cell;      // grid step in pixels
    int outline;   // outline width; neighbours share it, as in the game
    int x0, y0;    // top-left of the grid
    QRect square(QPoint c) const { return {x0 + c.x() * cell, y0 + c.y() * cell, cell + outline, cell + outline}; }
};

IconGeometry iconGeometry(int size) {
    IconGeometry g{};
    g.outline = size >= 256 ? 4 : size >= 128 ? 2 : 1;
    g.cell = (size - g.outline - (size >= 128 ? size / 32 : 0) * 2) / kIconCols;
    const int w = g.cell * kIconCols + g.outline;
    const int h = g.cell * kIconRows + g.outline;
    g.x0 = (size - w) / 2;
    g.y0 = (size - h) / 2;
    return g;
}

// Bevel thickness: none at the smallest size, where every pixel counts.
int bevelFor(const IconGeometry& g) { return g.cell >= 7 ? std::max(1, g.cell / 9) : 0; }

// Rectangles of one bevelled square, shared by the PNG and the SVG forms.
struct SquareParts {
    QRect outer, inner;
    int bevel;
};

SquareParts squareParts(const IconGeometry& g, QPoint c) {
    const QRect outer = g.square(c);
    const QRect inner = outer.adjusted(g.outline, g.outline, -g.outline, -g.outline);
    return {outer, inner, bevelFor(g)};
}

// The polygons of the bevel: light along the top and left, dark along the
// bottom and right.
QPolygon lightBevel(const QRect& r, int b) {
    return QPolygon({r.topLeft(), QPoint(r.right() + 1, r.top()), QPoint(r.right() + 1 - b, r.top() + b),
                     QPoint(r.left() + b, r.top() + b), QPoint(r.left() + b, r.bottom() + 1 - b),
                     QPoint(r.left(), r.bottom() + 1)});
}
QPolygon darkBevel(const QRect& r, int b) {
    return QPolygon({QPoint(r.right() + 1, r.bottom() + 1), QPoint(r.left(), r.bottom() + 1),
                     QPoint(r.left() + b, r.bottom() + 1 - b), QPoint(r.right() + 1 - b, r.bottom() + 1 - b),
                     QPoint(r.right() + 1 - b, r.top() + b), QPoint(r.right() + 1, r.top())});
}

const QColor kSegLight(96, 96, 96);
const QColor kSegDark(40, 40, 40);
const QColor kFoodLight(255, 120, 110);
const QColor kFoodDark(196, 0, 0);

// Eyes of the head (moving right): white squares with a pupil at the front.
struct Eye {
    QRect white, pupil;
};
std::vector<Eye> headEyes(const IconGeometry& g) {
    const QRect in = squareParts(g, kIconSnake.back()).inner;
    const int n = in.width();
    // Small heads have room for one eye only; two would merge into a bar.
    const bool one = n < 10;
    const int e = one ? (n + 1) / 2 : (n * 32 + 50) / 100;   // eye size
    const int inset = std::max(1, n / 8);
    const int p = e <= 3 ? 1 : (e * 55 + 50) / 100;   // pupil, looking ahead
    std::vector<Eye> eyes;
    std::vector<int> tops{in.top() + inset};
    if (!one) tops.push_back(in.bottom() + 1 - inset - e);
    for (int top : tops) {
        const QRect white(in.right() + 1 - inset - e, top, e, e);
        const int front = std::max(e >= 5 ? 1 : 0, (e - p) / 4);
        eyes.push_back({white, QRect(white.right() + 1 - front - p, white.top() + (e - p) / 2, p, p)});
    }
    return eyes;
}

// A forked tongue between the head and the food, when there is room for it.
QPainterPath headTongue(const IconGeometry& g) {
    QPainterPath path;
    if (g.cell < 10) return path;
    const QRect head = g.square(kIconSnake.back());
    const double y = head.top() + head.height() / 2.0;
    const double x0 = head.right() + 1;
    const double len = g.cell * 0.55;
    const double fork = g.cell * 0.16;
    path.moveTo(x0, y);
    path.lineTo(x0 + len * 0.65, y);
    path.moveTo(x0 + len, y - fork);
    path.lineTo(x0 + len * 0.65, y);
    path.lineTo(x0 + len, y + fork);
    return path;
}
double tongueWidth(const IconGeometry& g) { return std::max(1.0, g.cell / 12.0); }

QImage renderIcon(int size) {
    const IconGeometry g = iconGeometry(size);
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    auto drawSquare = [&](QPoint c, const QColor& fill, const QColor& light, const QColor& dark) {
        const SquareParts s = squareParts(g, c);
        p.fillRect(s.outer, kOutline);
        p.fillRect(s.inner, fill);
        if (s.bevel > 0) {
            p.setPen(Qt::NoPen);
            p.setBrush(light);
            p.drawPolygon(lightBevel(s.inner, s.bevel));
            p.setBrush(dark);
            p.drawPolygon(darkBevel(s.inner, s.bevel));
        }
    };
    for (const QPoint& c : kIconSnake) drawSquare(c, kSegmentFill, kSegLight, kSegDark);
    drawSquare(kIconFood, kFood, kFoodLight, kFoodDark);
    for (const Eye& e : headEyes(g)) {
        p.fillRect(e.white, QColor(250, 250, 240));
        if (!e.pupil.isNull()) p.fillRect(e.pupil, Qt::black);
    }
    const QPainterPath tongue = headTongue(g);
    if (!tongue.isEmpty()) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(200, 20, 30), tongueWidth(g), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tongue);
    }
    return img;
}

QString svgPolygon(const QPolygon& poly, const QColor& c) {
    QStringList pts;
    for (const QPoint& pt : poly) pts << QString("%1,%2").arg(pt.x()).arg(pt.y());
    return QString("  <polygon points=\"%1\" fill=\"%2\"/>\n").arg(pts.join(' '), c.name());
}

QString svgRect(const QRect& r, const QColor& c) {
    return QString("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .arg(c.name());
}

// The same drawing as the 256-px icon, as plain SVG.
QString iconSvg() {
    constexpr int size = 256;
    const IconGeometry g = iconGeometry(size);
    QString s;
    QTextStream out(&s);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << size << "\" height=\"" << size << "\" viewBox=\"0 0 "
        << size << ' ' << size << "\">\n"
        << "  <title>Snake</title>\n";
    auto square = [&](QPoint c, const QColor& fill, const QColor& light, const QColor& dark) {
        const SquareParts sp = squareParts(g, c);
        out << svgRect(sp.outer, kOutline) << svgRect(sp.inner, fill);
        if (sp.bevel > 0)
            out << svgPolygon(lightBevel(sp.inner, sp.bevel), light) << svgPolygon(darkBevel(sp.inner, sp.bevel), dark);
    };
    for (const QPoint& c : kIconSnake) square(c, kSegmentFill, kSegLight, kSegDark);
    square(kIconFood, kFood, kFoodLight, kFoodDark);
    for (const Eye& e : headEyes(g)) {
        out << svgRect(e.white, QColor(250, 250, 240));
        if (!e.pupil.isNull()) out << svgRect(e.pupil, Qt::black);
    }
    const QRect head = g.square(kIconSnake.back());
    const double y = head.top() + head.height() / 2.0;
    const double x0 = head.right() + 1;
    const double len = g.cell * 0.55, fork = g.cell * 0.16;
    out << QString(
               "  <path d=\"M%1 %2H%3M%4 %5L%3 %2L%4 %6\" fill=\"none\" stroke=\"#c8141e\" "
               "stroke-width=\"%7\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n")
               .arg(x0)
               .arg(y)
               .arg(x0 + len * 0.65)
               .arg(x0 + len)
               .arg(y - fork)
               .arg(y + fork)
               .arg(tongueWidth(g));
    out << "</svg>\n";
    return s;
}

// ---------------------------------------------------------------------------
// Previews: the pictures as the game shows them.

void drawStatusLine(QPainter& p) {
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    p.setFont(font(gSansFamily, 16, QFont::Bold));   // Arial bold 12 pt
    p.drawText(QRectF(8, 8, 65, 25), Qt::AlignLeft | Qt::AlignTop, "Score:");
    p.drawText(QRectF(112, 8, 65, 25), Qt::AlignLeft | Qt::AlignTop, "Level:");
    p.setFont(font(gSansFamily, 15, QFont::Bold));   // Arial bold 11.25 pt
    p.drawText(QRectF(64, 8, 73, 17), Qt::AlignLeft | Qt::AlignTop, "0");
    p.drawText(QRectF(168, 8, 129, 17), Qt::AlignLeft | Qt::AlignTop, "Medium");
    p.fillRect(QRectF(0, 32, kClientW, 1), Qt::black);
    // Playfield border: 297 x 273 including its 1-px outline.
    p.fillRect(QRectF(0, 0, 297, 1), Qt::black);
    p.fillRect(QRectF(0, 272, 297, 1), Qt::black);
    p.fillRect(QRectF(0, 0, 1, 273), Qt::black);
    p.fillRect(QRectF(296, 0, 1, 273), Qt::black);
}

QImage previewTitle(const QImage& background, const QImage& title, int scale) {
    QImage img(kClientW * scale, kClientH * scale, QImage::Format_RGB32);
    QPainter p(&img);
    p.drawImage(0, 0, background);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(0, kBoxTop, kBoxW, kBoxH), title);
    drawStatusLine(p);
    return img;
}

// The game's message label (Arial bold 14.25 pt, centred) over the title.
QImage previewTitleMessage(const QImage& background, const QImage& title, int scale, const QString& message) {
    QImage img = previewTitle(background, title, scale);
    QPainter p(&img);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(Qt::black);
    p.setFont(font(gSansFamily, 19, QFont::Bold));
    p.drawText(QRectF(8, 40, 263, 103), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, message);
    return img;
}

QImage previewGame(const QImage& background, int scale) {
    QImage img(kClientW * scale, kClientH * scale, QImage::Format_RGB32);
    QPainter p(&img);
    p.drawImage(0, 0, background);
    p.scale(scale, scale);
    // A snake with a bend, the food, and the pause message.
    for (int i = 8; i >= 0; --i) drawSegment(p, QPointF(88 - 8 * i, 176), kSegmentFill);
    for (int i = 1; i <= 6; ++i) drawSegment(p, QPointF(88, 176 - 8 * i), kSegmentFill);
    for (int i = 1; i <= 10; ++i) drawSegment(p, QPointF(88 + 8 * i, 128), kSegmentFill);
    p.fillRect(QRectF(40, 64, 9, 9), kFood);
    p.fillRect(QRectF(230, 220, 9, 9), kFood);
    drawStatusLine(p);
    p.setFont(font(gSansFamily, 19, QFont::Bold));   // Arial bold 14.25 pt
    p.drawText(QRectF(8, 40, 263, 103), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, "Game paused!");
    return img;
}

QImage previewScores(const QImage& background, int scale) {
    QImage img(kScoresW * scale, kScoresH * scale, QImage::Format_RGB32);
    QPainter p(&img);
    p.drawImage(0, 0, background);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::Antialiasing);
    QFont heading = font(gDisplayFamily, 27, QFont::Normal);   // "Comic Sans MS" 20.25 pt
    heading.setUnderline(true);
    p.setFont(heading);
    p.setPen(QColor(0xFF, 0, 0));
    p.drawText(QRectF(0, 8, 321, 33), Qt::AlignHCenter | Qt::AlignTop, "Top - score");
    QFont column = font(gDisplayFamily, 16, QFont::Normal);
    column.setUnderline(true);
    p.setFont(column);
    p.setPen(Qt::black);
    p.drawText(QRectF(40, 56, 49, 25), Qt::AlignLeft | Qt::AlignTop, "Name");
    p.drawText(QRectF(168, 56, 49, 25), Qt::AlignLeft | Qt::AlignTop, "Level");
    p.drawText(QRectF(248, 56, 49, 25), Qt::AlignLeft | Qt::AlignTop, "Score");
    p.setFont(font(gSansFamily, 16, QFont::Bold));
    p.drawText(QRectF(144, 88, 73, 17), Qt::AlignLeft | Qt::AlignTop, "Medium");
    p.drawText(QRectF(248, 88, 49, 17), Qt::AlignLeft | Qt::AlignTop, "135");
    p.setPen(QColor(0, 0, 0x40));
    p.drawText(QRectF(8, 116, 105, 80), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, "Ann");
    // The name box, green, over the name field.
    p.fillRect(QRectF(8, 88, 105, 25), QColor(0, 0x80, 0));
    p.fillRect(QRectF(8, 88, 105, 1), QColor(0, 60, 0));
    p.setFont(font(gSansFamily, 13, QFont::Normal));
    p.setPen(QColor(255, 255, 225));
    p.drawText(QRectF(12, 88, 100, 25), Qt::AlignLeft | Qt::AlignVCenter, "Ann");
    // Back button.
    p.setPen(QColor(120, 120, 120));
    p.setBrush(QColor(236, 236, 236));
    p.drawRoundedRect(QRectF(128.5, 160.5, 48, 24), 3, 3);
    p.setPen(Qt::black);
    p.drawText(QRectF(128, 160, 49, 25), Qt::AlignCenter, "Back");
    p.setFont(font(gDisplayFamily, 16, QFont::Normal));
    p.setPen(QColor(0, 0, 0x80));
    p.drawText(QRectF(184, 176, 137, 25), Qt::AlignLeft | Qt::AlignTop, "Play More Games");
    return img;
}

QImage previewIcons(const std::vector<QImage>& icons) {
    const QColor grounds[] = {QColor(255, 255, 255), QColor(200, 210, 220), QColor(48, 48, 56)};
    int width = 16;
    for (const QImage& i : icons) width += i.width() + 16;
    const int band = 256 + 32;
    QImage img(width, band * 3 + 4 * 32 + 32, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    for (int row = 0; row < 3; ++row) {
        p.fillRect(QRect(0, row * band, width, band), grounds[row]);
        int x = 16;
        for (const QImage& i : icons) {
            p.drawImage(x, row * band + (band - i.height()) / 2, i);
            x += i.width() + 16;
        }
    }
    // The 32-px icon enlarged, to check it pixel by pixel.
    p.drawImage(QRect(16, band * 3 + 16, 4 * 32, 4 * 32), icons.front());
    return img;
}

// ---------------------------------------------------------------------------

// The background as a JPEG of this quality shows it: its look since it was
// first kept as one.
QImage throughJpeg(const QImage& img) {
    QBuffer jpeg;
    jpeg.open(QIODevice::ReadWrite);
    img.save(&jpeg, "JPG", kJpegQuality);
    QImage seen;
    seen.loadFromData(jpeg.data(), "JPG");
    return seen;
}

// The pictures and window icons the game shows are kept as their pixels,
// so that showing one costs no decoding (src/qt/pictures.cpp reads them):
// the format's name in 8 bytes ("RGB32", or "ARGB32" for a picture with
// transparency), the width and the height as 32-bit little-endian numbers,
// then the rows of 32-bit little-endian 0xAARRGGBB pixels (not
// premultiplied; alpha 0xff throughout in "RGB32").
bool savePixels(const QImage& img, const QString& path) {
    const bool opaque = !img.hasAlphaChannel();
    const QImage argb = img.convertToFormat(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    QByteArray bytes(opaque ? "RGB32" : "ARGB32");
    bytes.resize(8, '\0');
    auto put = [&bytes](quint32 v) {
        char le[4];
        qToLittleEndian(v, le);
        bytes.append(le, 4);
    };
    put(static_cast<quint32>(argb.width()));
    put(static_cast<quint32>(argb.height()));
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) put(opaque ? 0xff000000u | row[x] : row[x]);
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "make_assets: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s (%dx%d, %lld bytes)\n", qPrintable(path), argb.width(), argb.height(),
                static_cast<long long>(bytes.size()));
    return true;
}

bool save(const QImage& img, const QString& path, const char* format, int quality = -1) {
    if (!img.save(path, format, quality)) {
        std::fprintf(stderr, "make_assets: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s (%dx%d, %lld bytes)\n", qPrintable(path), img.width(), img.height(),
                static_cast<long long>(QFile(path).size()));
    return true;
}

}   // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString previewDir;
    if (const auto at = args.indexOf("--preview"); at >= 0 && at + 1 < args.size()) {
        previewDir = args.at(at + 1);
        args.remove(at, 2);
    }
    gAssetsDir = args.isEmpty() ? QString(SNAKE_ASSETS_DIR) : args.first();
    gDisplayFamily = loadFont("ComicNeue-Bold.otf");
    gSansFamily = loadFont("LiberationSans-Bold.ttf");
    loadFont("LiberationSans-Regular.ttf");
    loadFont("ComicNeue-Regular.otf");

    const QString pictures = gAssetsDir + "/pictures";
    const QString icons = gAssetsDir + "/icons";
    QDir().mkpath(pictures);
    QDir().mkpath(icons);

    bool ok = true;
    const QImage background = throughJpeg(renderBackground(1));
    const QImage background2 = throughJpeg(renderBackground(2));
    // In 24 bits, as the title has always been shown.
    const QImage title = renderTitle(1).convertToFormat(QImage::Format_RGB888);
    const QImage title2 = renderTitle(2).convertToFormat(QImage::Format_RGB888);
    ok &= savePixels(background, pictures + "/background.rgb32");
    ok &= savePixels(background2, pictures + "/background@2x.rgb32");
    ok &= savePixels(title, pictures + "/title.rgb32");
    ok &= savePixels(title2, pictures + "/title@2x.rgb32");
    ok &= savePixels(fitToBox(title, 1), pictures + "/title-fitted.rgb32");
    ok &= savePixels(fitToBox(title2, 2), pictures + "/title-fitted@2x.rgb32");

    std::vector<QImage> iconImages;
    for (int size : {32, 48, 64, 128, 256}) {
        iconImages.push_back(renderIcon(size));
        ok &= save(iconImages.back(), QString("%1/snake-%2.png").arg(icons).arg(size), "PNG");
        // The window's own sizes, for the window system.
        if (size <= 64) ok &= savePixels(iconImages.back(), QString("%1/snake-%2.argb32").arg(icons).arg(size));
    }
    QFile svg(icons + "/snake.svg");
    if (svg.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        svg.write(iconSvg().toUtf8());
        std::printf("wrote %s\n", qPrintable(svg.fileName()));
    } else {
        std::fprintf(stderr, "make_assets: cannot write %s\n", qPrintable(svg.fileName()));
        ok = false;
    }

    if (!previewDir.isEmpty()) {
        QDir().mkpath(previewDir);
        // Preview from the pictures as written, JPEG artefacts included.
        const QImage& bg = background;
        const QImage& bg2 = background2;
        ok &= save(previewTitle(bg, title, 1), previewDir + "/title-1x.png", "PNG");
        ok &= save(previewTitle(bg2, title2, 2), previewDir + "/title-2x.png", "PNG");
        const QString lost = "You lost!\n(F2 for a new game)";
        ok &= save(previewTitleMessage(bg, title, 1, lost), previewDir + "/title-lost-1x.png", "PNG");
        ok &= save(previewTitleMessage(bg2, title2, 2, lost), previewDir + "/title-lost-2x.png", "PNG");
        ok &= save(previewTitleMessage(bg, title, 1, "Game paused!"), previewDir + "/title-paused-1x.png", "PNG");
        ok &= save(previewTitleMessage(bg2, title2, 2, "Game paused!"), previewDir + "/title-paused-2x.png", "PNG");
        ok &= save(previewGame(bg, 1), previewDir + "/game-1x.png", "PNG");
        ok &= save(previewGame(bg2, 2), previewDir + "/game-2x.png", "PNG");
        ok &= save(previewScores(bg, 1), previewDir + "/scores-1x.png", "PNG");
        ok &= save(previewScores(bg2, 2), previewDir + "/scores-2x.png", "PNG");
        ok &= save(previewIcons(iconImages), previewDir + "/icons.png", "PNG");
    }
    return ok ? 0 : 1;
}
