#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

class TLDesignLayout;
struct TLModelInfo;

// Product pictures drawn with QPainter: tablets from their layout, pens and the application logo.
namespace TLTabletArt {

// Picture size and the tablet body inside it, from the layout's "Picture" element.
struct Canvas {
    QSize size;
    QRect body;
};
bool readCanvas(const QString& layoutPath, Canvas* canvas);

QImage drawTablet(const TLDesignLayout& layout, const Canvas& canvas, const TLModelInfo& model,
                  const QString& maker);
QImage drawPen(const QString& penModel, int variant);
QImage drawLogo(int size);

} // namespace TLTabletArt
