#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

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
// The pictures of the settings window (icons, title bar buttons, banner, arrows) under
// <imageDir>/comm and <imageDir>/img, and the program icon in the sizes of the hicolor theme under
// <iconDir>/hicolor (skipped when iconDir is empty). Files that could not be written are added to
// failed.
bool drawUiPictures(const QString& imageDir, const QString& iconDir, QStringList* failed);

} // namespace TLTabletArt
