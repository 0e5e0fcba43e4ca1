#pragma once

#include "config/TLDesignLayout.h"

#include <QList>
#include <QPainterPath>
#include <QRect>
#include <QSize>
#include <QTransform>

// Where a tablet picture and its controls lie in the key layout view. One transform serves painting,
// outlines and hit tests, so what the user sees is what a click selects, whatever the picture size.
namespace TLKeyLayoutGeometry {

// Picture pixels -> view pixels: the whole picture, scaled to fit the view with its aspect ratio kept,
// centred. Identity for an empty picture or view.
QTransform pictureToView(const QSize& picture, const QSize& view);

// The shape of a component in picture pixels: a touch area is its rectangle; a dial is the ring
// between the ellipse of its rectangle and the key of its radius in the middle; a key is its
// rectangle with the rounded corners of its shape (a corner flagged 0 stays square).
QPainterPath componentShape(const TLLayoutComponent& component);

// Every key, dial and touch component whose rectangle contains the picture point, in the layout's
// order (overlapping components are selected together).
QList<TLLayoutComponentPtr> componentsAt(const TLDesignLayout& layout, const QPointF& picturePoint);

// A component's rectangle in view pixels (rounded outwards).
QRect viewRect(const TLLayoutComponent& component, const QTransform& toView);

// Where the assignment button of the given size goes in a view of viewSize: the free place nearest
// to the middle of the picture's work area, where no component's view rectangle comes closer than a
// few pixels. The button is narrowed step by step when no place of its full width is free.
QRect buttonRect(const TLDesignLayout& layout, const QTransform& toView, const QSize& viewSize,
                 const QSize& size);

} // namespace TLKeyLayoutGeometry
