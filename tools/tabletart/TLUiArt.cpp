/*
 * Draws the settings window's pictures with QPainter and writes them as PNG files. Small glyphs
 * are drawn on a 24-unit grid; icon24 scales the painter, so the same glyph code serves 16, 24 and
 * 32 px files. drawUiPictures first creates the comm and img folders and then saves every picture,
 * continuing past failures and collecting each failed path. If iconDir is given, it also writes
 * the logo into the hicolor theme folders.
 */
#include "TLTabletArt.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace TLTabletArt {

namespace {

// kInk draws dark-on-light icons; kAccent draws the img arrows and the connect picture's plug.
const QColor kInk(0x4a, 0x50, 0x5e);
const QColor kAccent(0x3a, 0x8d, 0xff);

// Premultiplied ARGB cleared to transparent, so any pixel that is not painted is fully transparent
// in the PNG.
QImage canvas(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Round caps and joins make short lines look soft and turn drawPoint into a round dot as wide as
// the pen.
QPen stroke(const QColor& c, qreal width) {
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Icons are drawn on a 24-unit grid and scaled to their size.
QImage icon24(int size, const std::function<void(QPainter&)>& draw) {
    QImage img = canvas(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaling by size/24 keeps stroke widths in grid units. At 16 px the factor is about 0.67, so
    // a 1.8 stroke lands near 1.2 px.
    p.scale(size / 24.0, size / 24.0);
    draw(p);
    return img;
}

void penGlyph(QPainter& p, const QColor& c) {
    p.setPen(stroke(c, 1.8));
    p.setBrush(Qt::NoBrush);
    QPainterPath body;
    body.moveTo(4, 20);
    body.lineTo(5.5, 15);
    body.lineTo(16, 4.5);
    body.lineTo(19.5, 8);
    body.lineTo(9, 18.5);
    body.closeSubpath();
    p.drawPath(body);
    p.drawLine(QPointF(14, 6.5), QPointF(17.5, 10));
}

void keyGlyph(QPainter& p, const QColor& c) {
    p.setPen(stroke(c, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2.5, 6, 19, 12), 2.5, 2.5);
    p.setPen(stroke(c, 2.2));
    // Four dots 3.7 units apart, at x 6.5, 10.2, 13.9 and 17.6.
    for (int i = 0; i < 4; ++i)
        p.drawPoint(QPointF(6.5 + i * 3.7, 10));
    p.drawLine(QPointF(8, 14.5), QPointF(16, 14.5));
}

void mapGlyph(QPainter& p, const QColor& c) {
    p.setPen(stroke(c, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(2.5, 3.5, 13, 9), 1.5, 1.5);
    p.drawRoundedRect(QRectF(8.5, 11.5, 13, 9), 1.5, 1.5);
    p.drawLine(QPointF(11, 8), QPointF(15, 15));
}

void aboutGlyph(QPainter& p, const QColor& c) {
    p.setPen(stroke(c, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(12, 12), 9, 9);
    p.drawLine(QPointF(12, 11), QPointF(12, 17));
    p.setPen(stroke(c, 2.6));
    // The 2.6-wide dot above the stem reads as the dot of an "i".
    p.drawPoint(QPointF(12, 7.3));
}

void showGlyph(QPainter& p, const QColor& c) {
    p.setPen(stroke(c, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3, 4.5, 18, 15), 2, 2);
    p.drawLine(QPointF(3, 8.5), QPointF(21, 8.5));
}

void exitGlyph(QPainter& p, const QColor& c) {
    p.setPen(stroke(c, 1.8));
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    // The arc starts at 120 degrees and sweeps 300 degrees, ending at 60. That leaves a gap at the
    // top, centred on 90 degrees, where the vertical line passes through.
    arc.arcMoveTo(QRectF(4, 4.5, 16, 16), 120);
    arc.arcTo(QRectF(4, 4.5, 16, 16), 120, 300);
    p.drawPath(arc);
    p.drawLine(QPointF(12, 2.5), QPointF(12, 11));
}

void closeGlyph(QPainter& p, const QColor& c) {
    p.setPen(stroke(c, 1.8));
    p.drawLine(QPointF(7, 7), QPointF(17, 17));
    p.drawLine(QPointF(17, 7), QPointF(7, 17));
}

void minGlyph(QPainter& p, const QColor& c) {
    p.setPen(stroke(c, 1.8));
    p.drawLine(QPointF(6.5, 12.5), QPointF(17.5, 12.5));
}

void setGlyph(QPainter& p, const QColor& c) {
    p.setPen(stroke(c, 1.6));
    p.setBrush(Qt::NoBrush);
    // Eight spokes, one every 45 degrees, from radius 5.5 to 8. Each spoke is drawn in a rotated
    // frame that save and restore undo.
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(12, 12);
        p.rotate(i * 45);
        p.drawLine(QPointF(0, -5.5), QPointF(0, -8));
        p.restore();
    }
    p.drawEllipse(QPointF(12, 12), 5.5, 5.5);
    p.drawEllipse(QPointF(12, 12), 2, 2);
}

void arrowGlyph(QPainter& p, const QColor& c, bool right) {
    p.setPen(stroke(c, 2.2));
    p.setBrush(Qt::NoBrush);
    QPainterPath a;
    // Both directions draw a chevron 6 units wide and 12 tall, centred on the grid.
    if (right) {
        a.moveTo(9, 6);
        a.lineTo(15, 12);
        a.lineTo(9, 18);
    } else {
        a.moveTo(15, 6);
        a.lineTo(9, 12);
        a.lineTo(15, 18);
    }
    p.drawPath(a);
}

void arrowDownGlyph(QPainter& p, const QColor& c) {
    p.setPen(stroke(c, 2.2));
    p.setBrush(Qt::NoBrush);
    QPainterPath a;
    a.moveTo(6, 9);
    a.lineTo(12, 15);
    a.lineTo(18, 9);
    p.drawPath(a);
}

// 540x210 in all; the card itself starts at y 36.
QImage banner() {
    QImage img = canvas(540, 210);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 540, 210);
    bg.setColorAt(0, QColor(0x1c, 0x3f, 0x7d));
    bg.setColorAt(1, QColor(0x3a, 0x8d, 0xff));
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    // The top stays clear for the support link above the card.
    p.drawRoundedRect(QRectF(0, 36, 540, 174), 12, 12);
    p.setClipRect(QRectF(0, 36, 540, 174));
    // Soft strokes across the banner, like pen lines on a surface.
    for (int i = 0; i < 5; ++i) {
        QPainterPath s;
        // Five curves, each shifted up and drawn brighter and thicker than the last: stroke i has
        // alpha 28+6i and width 2+i, so the last is 52 and 6.
        s.moveTo(-20, 150 - i * 18);
        s.cubicTo(140, 80 - i * 10, 300, 220 - i * 22, 560, 110 - i * 16);
        p.setPen(stroke(QColor(255, 255, 255, 28 + i * 6), 2 + i));
        p.drawPath(s);
    }
    // The logo is rendered at 240 px and drawn into a 120 px box, so it is scaled down to half.
    p.drawImage(QRectF(40, 63, 120, 120), drawLogo(240));
    p.setPen(Qt::white);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(40);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(180, 78, 340, 50), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("TALVO"));
    f.setPixelSize(20);
    f.setBold(false);
    p.setFont(f);
    p.setPen(QColor(255, 255, 255, 220));
    p.drawText(QRectF(182, 128, 340, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tablet Driver"));
    p.end();
    return img;
}

// A tablet with its cable and plug, for the page that asks to connect one.
QImage connectPicture() {
    QImage img = canvas(440, 260);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(stroke(QColor(0x8a, 0x93, 0xa4), 4));
    p.setBrush(QColor(0xe4, 0xe8, 0xef));
    p.drawRoundedRect(QRectF(60, 40, 250, 170), 16, 16);
    p.setBrush(QColor(0xf7, 0xf9, 0xfc));
    p.setPen(stroke(QColor(0xb4, 0xbc, 0xca), 2));
    p.drawRoundedRect(QRectF(100, 62, 190, 126), 6, 6);
    // Four key shapes down the tablet's left side, 28 px apart.
    for (int i = 0; i < 4; ++i)
        p.drawRoundedRect(QRectF(74, 70 + i * 28, 14, 20), 3, 3);
    QPainterPath cable;
    cable.moveTo(310, 125);
    cable.cubicTo(360, 125, 340, 200, 390, 200);
    p.setPen(stroke(QColor(0x8a, 0x93, 0xa4), 5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cable);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawRoundedRect(QRectF(388, 188, 30, 24), 4, 4);
    p.end();
    return img;
}

// The file format follows the name's suffix. On failure the full path is appended to failed and
// false is returned.
bool save(const QImage& img, const QDir& dir, const QString& name, QStringList* failed) {
    if (img.save(dir.filePath(name)))
        return true;
    failed->append(dir.filePath(name));
    return false;
}

} // namespace

bool drawUiPictures(const QString& imageDir, const QString& iconDir, QStringList* failed) {
    QDir images(imageDir);
    // If either folder cannot be created, only imageDir is reported and nothing is drawn.
    if (!images.mkpath(QStringLiteral("comm")) || !images.mkpath(QStringLiteral("img"))) {
        failed->append(imageDir);
        return false;
    }
    const QDir comm(images.filePath(QStringLiteral("comm")));
    const QDir img(images.filePath(QStringLiteral("img")));
    const QColor light(0xf2, 0xf5, 0xfa);
    // Folded with &=, so one failed file does not stop the rest; every failure is listed in
    // failed.
    bool ok = true;
    ok &= save(drawLogo(128), comm, QStringLiteral("logo.png"), failed);
    ok &= save(icon24(24, [&](QPainter& p) { penGlyph(p, light); }), comm,
               QStringLiteral("nav_pen_24x24.png"), failed);
    ok &= save(icon24(24, [&](QPainter& p) { keyGlyph(p, light); }), comm,
               QStringLiteral("nav_key_24x24.png"), failed);
    ok &= save(icon24(24, [&](QPainter& p) { mapGlyph(p, light); }), comm,
               QStringLiteral("nav_map_24x24.png"), failed);
    ok &= save(icon24(24, [&](QPainter& p) { aboutGlyph(p, light); }), comm,
               QStringLiteral("nav_about_24x24.png"), failed);
    ok &= save(icon24(24, [&](QPainter& p) { showGlyph(p, kInk); }), comm,
               QStringLiteral("showwindow_24x24.png"), failed);
    ok &= save(icon24(24, [&](QPainter& p) { exitGlyph(p, kInk); }), comm, QStringLiteral("exit_24x24.png"),
               failed);
    // The title bar is dark: its buttons are drawn light, and white under the pointer.
    const std::pair<const char*, void (*)(QPainter&, const QColor&)> bar[] = {
        {"close", closeGlyph}, {"min", minGlyph}, {"set", setGlyph}};
    // Each title bar glyph is saved twice at 16 px: once in a light grey, and once in white under
    // a _hover name. For example, "close" gives close_16x16.png and close_hover_16x16.png.
    for (const auto& entry : bar) {
        const auto glyph = entry.second;
        const QLatin1String name(entry.first);
        ok &= save(icon24(16, [&](QPainter& p) { glyph(p, QColor(0xc8, 0xce, 0xd9)); }), comm,
                   QStringLiteral("%1_16x16.png").arg(name), failed);
        ok &= save(icon24(16, [&](QPainter& p) { glyph(p, Qt::white); }), comm,
                   QStringLiteral("%1_hover_16x16.png").arg(name), failed);
    }
    // The preset selector: "all applications" (four program tiles) and "edit the presets" (a plus).
    ok &= save(icon24(32,
                      [&](QPainter& p) {
                          // A 2x2 grid of white tiles 8 units apart (i%2 gives the column, i/2 the
                          // row), at (5,5), (13,5), (5,13) and (13,13).
                          p.setPen(Qt::NoPen);
                          p.setBrush(QColor(0x3b, 0x85, 0xfe));
                          p.drawRoundedRect(QRectF(1, 1, 22, 22), 4, 4);
                          p.setBrush(Qt::white);
                          for (int i = 0; i < 4; ++i)
                              p.drawRoundedRect(QRectF(5 + (i % 2) * 8, 5 + (i / 2) * 8, 6, 6), 1.5, 1.5);
                      }),
               comm, QStringLiteral("AppPreset_32x32.png"), failed);
    ok &= save(icon24(32,
                      [&](QPainter& p) {
                          p.setPen(stroke(kInk, 2.4));
                          p.drawLine(QPointF(12, 5), QPointF(12, 19));
                          p.drawLine(QPointF(5, 12), QPointF(19, 12));
                      }),
               comm, QStringLiteral("Add_32x32.png"), failed);
    ok &= save(banner(), comm, QStringLiteral("about_banner.png"), failed);
    ok &= save(connectPicture(), comm, QStringLiteral("connect_tablet.png"), failed);
    // arrow_right_16x16.png is written twice: in accent colour under img here, and in white under
    // comm below. The folders differ, so neither file overwrites the other.
    ok &= save(icon24(16, [&](QPainter& p) { arrowGlyph(p, kAccent, true); }), img,
               QStringLiteral("arrow_right_16x16.png"), failed);
    ok &= save(icon24(16, [&](QPainter& p) { arrowGlyph(p, kAccent, false); }), img,
               QStringLiteral("arrow_left_16x16.png"), failed);
    ok &= save(icon24(16, [&](QPainter& p) { arrowDownGlyph(p, Qt::white); }), comm,
               QStringLiteral("arrow_down_16x16.png"), failed);
    ok &= save(icon24(16, [&](QPainter& p) { arrowGlyph(p, Qt::white, true); }), comm,
               QStringLiteral("arrow_right_16x16.png"), failed);

    // The desktop's icon theme: hicolor/<n>x<n>/apps/tltablet.png.
    if (!iconDir.isEmpty()) {
        // One logo per hicolor size. A folder that cannot be created is reported and only that
        // size is skipped.
        for (int n : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QString sub = QStringLiteral("hicolor/%1x%1/apps").arg(n);
            QDir icons(iconDir);
            if (!icons.mkpath(sub)) {
                failed->append(icons.filePath(sub));
                ok = false;
                continue;
            }
            // The logo is drawn at each exact size rather than scaled down from one large image.
            ok &= save(drawLogo(n), QDir(icons.filePath(sub)), QStringLiteral("tltablet.png"), failed);
        }
    }
    return ok;
}

} // namespace TLTabletArt
