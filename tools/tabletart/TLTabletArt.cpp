/*
 * Paints product pictures with QPainter into transparent ARGB images: tablets built from a design
 * layout, pens in four styles, and the application logo. readCanvas reads the picture size and
 * body rectangle from the layout file's Picture element, and drawTablet needs that Canvas together
 * with the parsed layout. drawTablet paints back to front: body, then a screen or a tablet surface
 * over the work area, then one touch pad, keys and dials, and finally the text and the status
 * light. The helpers in the unnamed namespace keep no state; each one only draws through the
 * painter it is given.
 */
#include "TLTabletArt.h"

#include "config/TLDesignLayout.h"
#include "config/TLModelTable.h"

#include <QConicalGradient>
#include <QDomDocument>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace TLTabletArt {

namespace {

// Accent for the hairline, the dial marker and the status light; any series not listed falls back
// to a neutral grey.
QColor seriesAccent(const QString& series) {
    if (series == QLatin1String("Inkpad"))
        return QColor(0x2b, 0xb3, 0xa3);
    if (series == QLatin1String("Keyline"))
        return QColor(0xf0, 0x8a, 0x24);
    if (series == QLatin1String("Orbit"))
        return QColor(0x8e, 0x6c, 0xf0);
    if (series == QLatin1String("Glyph"))
        return QColor(0x56, 0xc2, 0x71);
    if (series == QLatin1String("Glide"))
        return QColor(0x3b, 0x8f, 0xe8);
    return QColor(0xc9, 0xce, 0xd6);
}

// A spacing of 0 keeps the font's default letter spacing; any other value is an absolute gap in
// pixels.
QFont uiFont(int pixelSize, int weight = QFont::Normal, qreal spacing = 0) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setWeight(weight);
    if (spacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return f;
}

// Needs exactly four comma-separated values in the order x,y,w,h, for example "10,20,300,200".
// Parts that are not numbers become 0 through toInt rather than being rejected.
bool parseRect(const QString& text, QRect* out) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return false;
    *out = QRect(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt());
    return true;
}

// Outline of a key: rounded where the layout rounds a corner, square elsewhere.
QPainterPath keyPath(const QRectF& r, const std::array<double, 6>& shape) {
    // Radii are clamped to half the side so the arcs at opposite corners cannot overlap. For
    // example, a 40x20 key with radius 15 gets rx 15 and ry 10. shape[0..3] mark the top-left,
    // top-right, bottom-right and bottom-left corners as rounded when nonzero.
    const qreal rx = qMin<qreal>(shape[4], r.width() / 2), ry = qMin<qreal>(shape[5], r.height() / 2);
    const bool tl = shape[0] != 0, tr = shape[1] != 0, br = shape[2] != 0, bl = shape[3] != 0;
    QPainterPath p;
    // The outline runs clockwise from the top edge. The start point is moved in by rx when the
    // top-left corner is rounded, so the last arc ends exactly where the path began.
    p.moveTo(r.left() + (tl ? rx : 0), r.top());
    p.lineTo(r.right() - (tr ? rx : 0), r.top());
    if (tr)
        p.arcTo(r.right() - 2 * rx, r.top(), 2 * rx, 2 * ry, 90, -90);
    p.lineTo(r.right(), r.bottom() - (br ? ry : 0));
    if (br)
        p.arcTo(r.right() - 2 * rx, r.bottom() - 2 * ry, 2 * rx, 2 * ry, 0, -90);
    p.lineTo(r.left() + (bl ? rx : 0), r.bottom());
    if (bl)
        p.arcTo(r.left(), r.bottom() - 2 * ry, 2 * rx, 2 * ry, 270, -90);
    p.lineTo(r.left(), r.top() + (tl ? ry : 0));
    if (tl)
        p.arcTo(r.left(), r.top(), 2 * rx, 2 * ry, 180, -90);
    p.closeSubpath();
    return p;
}

// Draws the layers from the largest to the smallest, all with the same low alpha, so the overlaps
// build up darker toward the middle. Each step widens by 0.8 on both sides and reaches further
// down than up. With steps 9, the outer layer grows 7.2 sideways, 1.6 upward and 11 downward.
void drawSoftShadow(QPainter& p, const QRectF& r, qreal radius, int steps, int alpha) {
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = steps; i >= 1; --i) {
        p.setBrush(QColor(0, 0, 0, alpha));
        const QRectF s = r.adjusted(-i * 0.8, -i * 0.4 + 2, i * 0.8, i * 1.0 + 2);
        p.drawRoundedRect(s, radius + i, radius + i);
    }
    p.restore();
}

void drawBody(QPainter& p, const QRectF& body, qreal radius, bool display) {
    // The shadow is drawn first so the body covers its middle; display models use lighter upper
    // gradient stops.
    drawSoftShadow(p, body, radius, 9, 9);
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    g.setColorAt(0.0, display ? QColor(0x30, 0x32, 0x37) : QColor(0x36, 0x39, 0x3f));
    g.setColorAt(0.55, display ? QColor(0x1e, 0x20, 0x23) : QColor(0x24, 0x26, 0x2a));
    g.setColorAt(1.0, QColor(0x16, 0x17, 0x1a));
    p.setPen(QPen(QColor(0x08, 0x09, 0x0a), 1.2));
    p.setBrush(g);
    p.drawRoundedRect(body, radius, radius);

    // Sheen over the upper part and a thin highlight along the edge.
    QPainterPath clip;
    // Clips to the rounded body so the rectangle-shaped sheen does not spill past the corners;
    // restore drops the clip before the edge highlight is drawn.
    clip.addRoundedRect(body, radius, radius);
    p.save();
    p.setClipPath(clip);
    QLinearGradient sheen(body.topLeft(), QPointF(body.left() + body.width() * 0.35, body.bottom()));
    sheen.setColorAt(0.0, QColor(255, 255, 255, 26));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawRect(body);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 30), 1.0));
    // Inset by 1.5 with the radius reduced by the same amount, so the highlight stays concentric
    // with the outline.
    p.drawRoundedRect(body.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1.5, radius - 1.5);
}

void drawTabletSurface(QPainter& p, const QRectF& r, const QColor& accent) {
    // Slightly recessed matte active area with corner marks.
    p.setPen(Qt::NoPen);
    // A dark rim a little larger than the active area, more so at the bottom, makes the area look
    // recessed.
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawRoundedRect(r.adjusted(-2, -2, 2, 3), 8, 8);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, QColor(0x2a, 0x2d, 0x32));
    g.setColorAt(1.0, QColor(0x1d, 0x1f, 0x22));
    p.setBrush(g);
    p.setPen(QPen(QColor(255, 255, 255, 22), 1.0));
    p.drawRoundedRect(r, 6, 6);

    p.save();
    QPainterPath clip;
    clip.addRoundedRect(r, 6, 6);
    p.setClipPath(clip);
    p.setPen(QPen(QColor(255, 255, 255, 7), 1.0));
    // The hatching starts one height left of the area so the 45-degree lines also cover the
    // lower-left corner. Lines are 7 px apart and the clip keeps them inside the rounded area.
    for (qreal x = r.left() - r.height(); x < r.right(); x += 7)
        p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
    p.restore();

    // Mark length is min(16, width/8) at an inset of 8, so an 80 px wide area gets 10 px marks. dx
    // and dy give, for each corner in turn, the two directions that point inward along its edges.
    const qreal len = qMin<qreal>(16, r.width() / 8), in = 8;
    QPen mark(QColor(255, 255, 255, 120), 2.0, Qt::SolidLine, Qt::RoundCap);
    p.setPen(mark);
    const QPointF c[4] = {r.topLeft() + QPointF(in, in), r.topRight() + QPointF(-in, in),
                          r.bottomRight() + QPointF(-in, -in), r.bottomLeft() + QPointF(in, -in)};
    const QPointF dx[4] = {{len, 0}, {-len, 0}, {-len, 0}, {len, 0}};
    const QPointF dy[4] = {{0, len}, {0, len}, {0, -len}, {0, -len}};
    for (int i = 0; i < 4; ++i) {
        p.drawLine(c[i], c[i] + dx[i]);
        p.drawLine(c[i], c[i] + dy[i]);
    }
    // Accent hairline under the active area.
    p.setPen(
        QPen(QColor(accent.red(), accent.green(), accent.blue(), 150), 2.0, Qt::SolidLine, Qt::RoundCap));
    // A 36 px accent line centred 7 px below the active area.
    p.drawLine(QPointF(r.center().x() - 18, r.bottom() + 7), QPointF(r.center().x() + 18, r.bottom() + 7));
}

void drawScreen(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(0, 0, 0), 2.0));
    p.setBrush(QColor(0x05, 0x06, 0x08));
    // A black bezel 3 px wider on every side than the screen.
    p.drawRect(r.adjusted(-3, -3, 3, 3));
    // The wallpaper's gradient centre sits in the upper-left part of the screen, with a radius of
    // 0.9 times the width.
    QRadialGradient wall(QPointF(r.left() + r.width() * 0.3, r.top() + r.height() * 0.25), r.width() * 0.9);
    wall.setColorAt(0.0, QColor(0x23, 0x4a, 0x78));
    wall.setColorAt(0.45, QColor(0x14, 0x27, 0x45));
    wall.setColorAt(1.0, QColor(0x07, 0x0a, 0x12));
    p.setPen(Qt::NoPen);
    p.setBrush(wall);
    p.drawRect(r);
    // A soft wave across the wallpaper and the glass reflection.
    QPainterPath wave;
    // The wave runs from 70% of the height on the left to 62% on the right and is closed along the
    // bottom. It is filled with a gradient that fades toward the bottom.
    wave.moveTo(r.left(), r.top() + r.height() * 0.70);
    wave.cubicTo(r.left() + r.width() * 0.35, r.top() + r.height() * 0.45, r.left() + r.width() * 0.6,
                 r.top() + r.height() * 0.95, r.right(), r.top() + r.height() * 0.62);
    wave.lineTo(r.bottomRight());
    wave.lineTo(r.bottomLeft());
    wave.closeSubpath();
    QLinearGradient wg(r.topLeft(), r.bottomLeft());
    wg.setColorAt(0.0, QColor(0x3a, 0x7b, 0xc8, 70));
    wg.setColorAt(1.0, QColor(0x3a, 0x7b, 0xc8, 0));
    p.setBrush(wg);
    p.drawPath(wave);
    QPainterPath glare;
    // The glare is a quadrilateral from the top-left corner to 55% along the top edge, slanting
    // down to 25% along the bottom edge.
    glare.moveTo(r.topLeft());
    glare.lineTo(r.left() + r.width() * 0.55, r.top());
    glare.lineTo(r.left() + r.width() * 0.25, r.bottom());
    glare.lineTo(r.bottomLeft());
    glare.closeSubpath();
    QLinearGradient gg(r.topLeft(), QPointF(r.left() + r.width() * 0.4, r.bottom()));
    gg.setColorAt(0.0, QColor(255, 255, 255, 22));
    gg.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.setBrush(gg);
    p.drawPath(glare);
}

void drawHardKey(QPainter& p, const TLLayoutKey& key) {
    // A half-pixel inset puts the 1 px outline on pixel centres inside the key's rectangle.
    const QRectF r = QRectF(key.rect).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPainterPath path = keyPath(r, key.shape);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    // The shadow is the same outline moved 1.6 px down and drawn before the key.
    p.drawPath(path.translated(0, 1.6));
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(0x4a, 0x4e, 0x55));
    g.setColorAt(1.0, QColor(0x2c, 0x2f, 0x34));
    p.setBrush(g);
    p.setPen(QPen(QColor(0x0e, 0x0f, 0x11), 1.0));
    p.drawPath(path);
    p.save();
    // The highlight is an outline 1 px inside the key, clipped to the upper 45% so only the key's
    // top catches it.
    p.setClipRect(QRectF(r.left(), r.top(), r.width(), r.height() * 0.45));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 40), 1.0));
    p.drawPath(keyPath(r.adjusted(1, 1, -1, -1), key.shape));
    p.restore();
}

void drawSoftKey(QPainter& p, const TLLayoutKey& key) {
    const QRectF r = QRectF(key.rect).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(QColor(255, 255, 255, 75), 1.0));
    p.setBrush(QColor(255, 255, 255, 12));
    p.drawPath(keyPath(r, key.shape));
    p.setFont(uiFont(9, QFont::DemiBold));
    p.setPen(QColor(255, 255, 255, 110));
    // Virtual keys are outlined only and labelled "F" followed by the layout id.
    p.drawText(r, Qt::AlignCenter, QStringLiteral("F%1").arg(key.id));
}

void drawDial(QPainter& p, const TLLayoutDial& dial, const QColor& accent) {
    // The rectangle is the whole dial; the layout's radius is the key in its middle.
    const QPointF c = QRectF(dial.rect).center();
    // The radius comes from the shorter side, so the dial stays round inside a rectangle that is
    // not square.
    const qreal r = qMin(dial.rect.width(), dial.rect.height()) / 2.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 130));
    p.drawEllipse(c + QPointF(0, 2), r + 1, r + 1);
    QConicalGradient ring(c, 45);
    const QColor light(0x7a, 0x80, 0x88), dark(0x2a, 0x2d, 0x31), mid(0x4d, 0x52, 0x58);
    ring.setColorAt(0.00, light);
    ring.setColorAt(0.20, dark);
    ring.setColorAt(0.40, mid);
    ring.setColorAt(0.55, light);
    ring.setColorAt(0.75, dark);
    ring.setColorAt(0.90, mid);
    ring.setColorAt(1.00, light);
    p.setBrush(ring);
    p.setPen(QPen(QColor(0x0b, 0x0c, 0x0d), 1.0));
    p.drawEllipse(c, r, r);
    // Knurled grip.
    p.setPen(QPen(QColor(0, 0, 0, 80), 1.0));
    // Sixty ticks, one every 6 degrees, running from 6 px to 1.5 px inside the rim.
    for (int i = 0; i < 60; ++i) {
        const qreal a = i * 2 * M_PI / 60;
        const QPointF d(qCos(a), qSin(a));
        p.drawLine(c + d * (r - 6), c + d * (r - 1.5));
    }
    // Centre button.
    const qreal ir = dial.radius > 0 && dial.radius < r ? qreal(dial.radius) : r * 0.56;
    QRadialGradient b(c - QPointF(ir * 0.3, ir * 0.4), ir * 1.4);
    b.setColorAt(0.0, QColor(0x4a, 0x4e, 0x55));
    b.setColorAt(1.0, QColor(0x1f, 0x21, 0x25));
    p.setBrush(b);
    p.setPen(QPen(QColor(0x0a, 0x0b, 0x0c), 1.2));
    p.drawEllipse(c, ir, ir);
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    // The accent marker sits 9 px below the top of the ring.
    p.drawEllipse(c - QPointF(0, r - 9), 1.8, 1.8);
}

// size is the half-span of the two arms; the tip lies size/2 from c in the given direction. Any
// direction other than 0, 1 or 2 draws a right-pointing chevron.
void drawChevron(QPainter& p, const QPointF& c, qreal size, int direction) {
    // direction: 0 up, 1 down, 2 left, 3 right
    QPointF a, b, tip;
    switch (direction) {
    case 0:
        a = c + QPointF(-size, size / 2), tip = c + QPointF(0, -size / 2), b = c + QPointF(size, size / 2);
        break;
    case 1:
        a = c + QPointF(-size, -size / 2), tip = c + QPointF(0, size / 2), b = c + QPointF(size, -size / 2);
        break;
    case 2:
        a = c + QPointF(size / 2, -size), tip = c + QPointF(-size / 2, 0), b = c + QPointF(size / 2, size);
        break;
    default:
        a = c + QPointF(-size / 2, -size), tip = c + QPointF(size / 2, 0), b = c + QPointF(-size / 2, size);
        break;
    }
    p.drawPolyline(QPolygonF({a, tip, b}));
}

void drawTouchPad(QPainter& p, const QList<QSharedPointer<TLLayoutTouch>>& areas) {
    QRectF pad;
    // The pad is the union of all touch areas, so separate areas read as one surface; the isNull
    // test lets the first area seed the union.
    for (const auto& t : areas)
        pad = pad.isNull() ? QRectF(t->rect) : pad.united(QRectF(t->rect));
    pad.adjust(0.5, 0.5, -0.5, -0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 18));
    p.drawRoundedRect(pad.translated(0, 1), 10, 10);
    QLinearGradient g(pad.topLeft(), pad.bottomLeft());
    g.setColorAt(0.0, QColor(0x12, 0x13, 0x15));
    g.setColorAt(0.25, QColor(0x1b, 0x1d, 0x20));
    g.setColorAt(1.0, QColor(0x20, 0x22, 0x26));
    p.setBrush(g);
    p.setPen(QPen(QColor(0, 0, 0, 200), 1.0));
    p.drawRoundedRect(pad, 10, 10);

    QPen glyph(QColor(255, 255, 255, 80), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    for (const auto& t : areas) {
        const QPointF c = QRectF(t->rect).center();
        p.setPen(glyph);
        p.setBrush(Qt::NoBrush);
        // Events 1 to 4 draw up, down, left and right chevrons; any other event draws two dots.
        switch (t->event) {
        case 1:
            drawChevron(p, c, 5, 0);
            break;
        case 2:
            drawChevron(p, c, 5, 1);
            break;
        case 3:
            drawChevron(p, c, 5, 2);
            break;
        case 4:
            drawChevron(p, c, 5, 3);
            break;
        default:
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 255, 255, 70));
            p.drawEllipse(c + QPointF(-4.5, 0), 2.6, 2.6);
            p.drawEllipse(c + QPointF(4.5, 0), 2.6, 2.6);
            break;
        }
    }
}

void drawLed(QPainter& p, const QPointF& c, const QColor& accent) {
    // A glow 8 px in radius fades to transparent around a small, lighter core.
    QRadialGradient glow(c, 8);
    glow.setColorAt(0.0, QColor(accent.red(), accent.green(), accent.blue(), 140));
    glow.setColorAt(1.0, QColor(accent.red(), accent.green(), accent.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, 8, 8);
    p.setBrush(accent.lighter(130));
    p.drawEllipse(c, 2.2, 2.2);
}

} // namespace

// Returns false if the file cannot be opened or parsed, if the root has no Picture child, if size
// is not two values or body is not four, or if either side is outside 1..4096. body is written
// before the size check, so canvas can be partly filled even when false is returned.
bool readCanvas(const QString& layoutPath, Canvas* canvas) {
    QFile f(layoutPath);
    QDomDocument doc;
    if (!f.open(QIODevice::ReadOnly) || !doc.setContent(&f))
        return false;
    const QDomElement e = doc.documentElement().firstChildElement(QStringLiteral("Picture"));
    const QStringList size = e.attribute(QStringLiteral("size")).split(QLatin1Char(','));
    if (e.isNull() || size.size() != 2 || !parseRect(e.attribute(QStringLiteral("body")), &canvas->body))
        return false;
    canvas->size = QSize(size[0].toInt(), size[1].toInt());
    return canvas->size.width() > 0 && canvas->size.height() > 0 && canvas->size.width() <= 4096 &&
           canvas->size.height() <= 4096;
}

QImage drawTablet(const TLDesignLayout& layout, const Canvas& canvas, const TLModelInfo& model,
                  const QString& maker) {
    // Starts fully transparent so everything outside the drawn body stays transparent in the
    // image.
    QImage img(canvas.size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const bool display = model.isDisplay();
    const QColor accent = seriesAccent(model.series);
    const QRectF body(canvas.body);
    // Displays get a corner radius of 16, other tablets 22.
    drawBody(p, body, display ? 16 : 22, display);

    const QRectF work(layout.workRect);
    if (display)
        drawScreen(p, work);
    else
        drawTabletSurface(p, work, accent);

    // Touch areas are gathered first and drawn as a single pad, so the keys and dials painted
    // afterwards sit on top of it.
    QList<QSharedPointer<TLLayoutTouch>> touches;
    for (const TLLayoutComponentPtr& c : layout.components) {
        if (auto t = TLDesignLayout::toTouch(c))
            touches.append(t);
    }
    if (!touches.isEmpty())
        drawTouchPad(p, touches);
    for (const TLLayoutComponentPtr& c : layout.components) {
        if (auto k = TLDesignLayout::toKey(c)) {
            if (k->isVirtual)
                drawSoftKey(p, *k);
            else
                drawHardKey(p, *k);
        } else if (auto d = TLDesignLayout::toDial(c)) {
            drawDial(p, *d, accent);
        }
    }

    // Maker's mark, model name and the status light.
    const qreal textTop = work.bottom() + (display ? 14 : 10);
    const QRectF textBand(work.left(), textTop, work.width(), body.bottom() - textTop - 4);
    p.setFont(uiFont(display ? 12 : 11, QFont::Bold, 3.0));
    p.setPen(QColor(0xa4, 0xaa, 0xb2));
    p.drawText(textBand, (display ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter, maker);
    p.setFont(uiFont(9, QFont::Normal, 1.0));
    p.setPen(QColor(0x6c, 0x72, 0x7a));
    // On displays the label is the model name alone; on other tablets it is the series and the
    // name separated by two spaces.
    const QString label = display ? model.name : QStringLiteral("%1  %2").arg(model.series, model.name);
    p.drawText(textBand, Qt::AlignLeft | Qt::AlignVCenter, label);
    // The light sits 20 px in from the body's right edge and 14 px below its top.
    drawLed(p, QPointF(body.right() - 20, body.top() + 14), accent);
    p.end();
    return img;
}

// The canvas is a fixed 420x96. variant is reduced with % 4 to pick one of four styles.
QImage drawPen(const QString& penModel, int variant) {
    const int w = 420, h = 96;
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    variant %= 4;

    // body, grip, ring and cap are base colours passed to cylinder; thickness is the barrel's
    // height in px; eraser swaps the cap for a fixed grey.
    struct Style {
        QColor body, grip, ring, cap;
        qreal thickness;
        bool eraser;
    };
    const Style styles[4] = {
        {QColor(0x2c, 0x2f, 0x34), QColor(0x18, 0x19, 0x1c), QColor(0x8a, 0x90, 0x98),
         QColor(0x2c, 0x2f, 0x34), 22, false},
        {QColor(0x1f, 0x35, 0x53), QColor(0x15, 0x1c, 0x28), QColor(0xc8, 0xcd, 0xd4),
         QColor(0x1f, 0x35, 0x53), 22, false},
        {QColor(0x1b, 0x1c, 0x1f), QColor(0x26, 0x28, 0x2c), QColor(0x56, 0xc2, 0x71),
         QColor(0x5a, 0x5e, 0x66), 16, true},
        {QColor(0xb9, 0xbf, 0xc7), QColor(0x2a, 0x2c, 0x30), QColor(0x3b, 0x8f, 0xe8),
         QColor(0x9a, 0xa1, 0xaa), 26, false},
    };
    const Style& s = styles[variant];
    // The centre line sits 4 px above the middle to leave room for the shadow. Along x, the nib
    // starts at 18, the barrel at 74, and the barrel ends at 396.
    const qreal cy = h / 2.0 - 4, t = s.thickness;
    const qreal tipX = 18, coneX = 74, endX = 396;

    // Shadow on the table.
    QRadialGradient sh(QPointF(w / 2.0, cy + t / 2 + 12), w / 2.0);
    sh.setColorAt(0.0, QColor(0, 0, 0, 70));
    sh.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sh);
    p.save();
    // The shadow ellipse is squashed to 7% of its height by scaling. It is placed 12 px below the
    // barrel. With thickness 22, cy is 44, so it sits at y 67 and is about 14.7 px tall in
    // half-height.
    p.translate(0, cy + t / 2 + 12);
    p.scale(1.0, 0.07);
    p.drawEllipse(QPointF(w / 2.0, 0), w / 2.0 - 14, w / 2.0);
    p.restore();

    // Vertical gradient across the barrel: dark at the top edge, brightest at 22%, base colour at
    // 45%, darkest at the bottom. Because it uses image coordinates, every part shares the same
    // highlight line and reads as one round body.
    auto cylinder = [&](const QColor& base) {
        QLinearGradient g(0, cy - t / 2, 0, cy + t / 2);
        g.setColorAt(0.0, base.darker(140));
        g.setColorAt(0.22, base.lighter(175));
        g.setColorAt(0.45, base);
        g.setColorAt(1.0, base.darker(220));
        return g;
    };

    // Nib and cone.
    QPainterPath cone;
    cone.moveTo(coneX, cy - t / 2);
    // The cone narrows with cubic curves from the full barrel thickness at coneX to ±2.2 px at
    // tipX+6, where the nib begins.
    cone.cubicTo(coneX - 26, cy - t / 2, tipX + 14, cy - 3, tipX + 6, cy - 2.2);
    cone.lineTo(tipX + 6, cy + 2.2);
    cone.cubicTo(tipX + 14, cy + 3, coneX - 26, cy + t / 2, coneX, cy + t / 2);
    cone.closeSubpath();
    p.setBrush(cylinder(s.grip));
    p.setPen(QPen(QColor(0, 0, 0, 160), 0.8));
    p.drawPath(cone);
    p.setBrush(QColor(0xe8, 0xe8, 0xe4));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(tipX, cy - 1.6, 9, 3.2), 1.5, 1.5);

    // Barrel with rounded end.
    QPainterPath barrel;
    barrel.addRoundedRect(QRectF(coneX, cy - t / 2, endX - coneX, t), t / 2.2, t / 2.2);
    p.setBrush(cylinder(s.body));
    p.setPen(QPen(QColor(0, 0, 0, 170), 0.8));
    p.drawPath(barrel);

    // Rubber grip with fine ribs.
    const QRectF grip(coneX, cy - t / 2 - 0.5, 92, t + 1);
    p.setBrush(cylinder(s.grip));
    p.drawRoundedRect(grip, 3, 3);
    p.setPen(QPen(QColor(255, 255, 255, 14), 1.0));
    for (qreal x = grip.left() + 5; x < grip.right() - 3; x += 4)
        p.drawLine(QPointF(x, grip.top() + 2), QPointF(x, grip.bottom() - 2));

    // Side switch: two buttons on a rocker.
    const QRectF rocker(coneX + 104, cy - t / 2 - 2.5, 46, 5);
    p.setPen(QPen(QColor(0, 0, 0, 180), 0.8));
    p.setBrush(cylinder(s.grip.lighter(160)));
    p.drawRoundedRect(rocker, 2.5, 2.5);
    p.setPen(QPen(QColor(0, 0, 0, 120), 1.0));
    p.drawLine(QPointF(rocker.center().x(), rocker.top() + 1),
               QPointF(rocker.center().x(), rocker.bottom() - 1));

    // Accent ring and the end cap (an eraser on the slim pen).
    p.setPen(Qt::NoPen);
    p.setBrush(cylinder(s.ring));
    // The accent ring is 4 px wide and starts 168 px past the cone.
    p.drawRect(QRectF(coneX + 168, cy - t / 2, 4, t));
    const QRectF cap(endX - 46, cy - t / 2, 46, t);
    QPainterPath capPath;
    capPath.addRoundedRect(cap, t / 2.2, t / 2.2);
    // A square 10 px strip is added at the cap's left end, and simplified() merges it into one
    // outline, so only the right end is rounded.
    capPath.addRect(QRectF(cap.left(), cap.top(), 10, cap.height()));
    p.setBrush(cylinder(s.eraser ? QColor(0x5e, 0x62, 0x6a) : s.cap));
    p.setPen(QPen(QColor(0, 0, 0, 150), 0.8));
    p.drawPath(capPath.simplified());
    p.setPen(QPen(QColor(0, 0, 0, 110), 1.0));
    p.drawLine(QPointF(cap.left(), cap.top() + 1), QPointF(cap.left(), cap.bottom() - 1));

    // Engraved pen model on the barrel.
    p.setFont(uiFont(8, QFont::DemiBold, 1.5));
    // Variant 3 uses dark lettering; all other variants use translucent white.
    p.setPen(variant == 3 ? QColor(0x3a, 0x3e, 0x44) : QColor(255, 255, 255, 120));
    p.drawText(QRectF(coneX + 186, cy - t / 2, 120, t), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("TALVO %1").arg(penModel));
    p.end();
    return img;
}

// Everything is drawn on a 256-unit grid and scaled to size, so a size of 128 scales by 0.5.
QImage drawLogo(int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);

    const QRectF tile(8, 8, 240, 240);
    QLinearGradient bg(tile.topLeft(), tile.bottomRight());
    bg.setColorAt(0.0, QColor(0x3a, 0x8d, 0xff));
    bg.setColorAt(1.0, QColor(0x10, 0x2e, 0x6b));
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawRoundedRect(tile, 54, 54);
    QLinearGradient sheen(tile.topLeft(), tile.bottomLeft());
    sheen.setColorAt(0.0, QColor(255, 255, 255, 60));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
    p.setBrush(sheen);
    p.drawRoundedRect(tile, 54, 54);

    // Tablet outline with its active area.
    p.setPen(QPen(Qt::white, 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(48, 74, 160, 112), 18, 18);
    p.setPen(QPen(QColor(255, 255, 255, 120), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(68, 164), QPointF(96, 164));

    // A stroke being drawn, and the pen drawing it.
    QPainterPath stroke;
    stroke.moveTo(74, 146);
    stroke.cubicTo(98, 112, 118, 160, 142, 126);
    p.setPen(QPen(QColor(0x9f, 0xe7, 0xff), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stroke);
    p.save();
    // The pen is drawn in its own frame: moved near the end of the stroke and turned -45 degrees.
    // The nib sits at the origin and the 112-unit body runs along x.
    p.translate(146, 122);
    p.rotate(-45);
    QPainterPath pen;
    pen.moveTo(0, 0);
    pen.lineTo(16, -9);
    pen.lineTo(104, -9);
    pen.quadTo(112, -9, 112, 0);
    pen.quadTo(112, 9, 104, 9);
    pen.lineTo(16, 9);
    pen.closeSubpath();
    p.setPen(QPen(QColor(0x10, 0x2e, 0x6b), 3));
    p.setBrush(Qt::white);
    p.drawPath(pen);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3a, 0x8d, 0xff));
    p.drawRect(QRectF(30, -9, 5, 18));
    p.restore();
    p.end();
    return img;
}

} // namespace TLTabletArt
