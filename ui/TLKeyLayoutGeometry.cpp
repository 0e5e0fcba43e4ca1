/*
 * Implements the key layout geometry without any state. pictureToView builds one scale-and-offset
 * transform. componentShape gives each component's painter path in picture pixels, componentsAt
 * hit-tests by rectangle, and buttonRect searches a grid for a free button place. Callers pass the
 * transform to viewRect and buttonRect, and invert it themselves before calling componentsAt.
 */
#include "ui/TLKeyLayoutGeometry.h"

#include <QtMath>
#include <limits>

namespace TLKeyLayoutGeometry {

QTransform pictureToView(const QSize& picture, const QSize& view) {
    if (picture.isEmpty() || view.isEmpty())
        return QTransform();
    // The smaller ratio fits both sides and the offsets centre the remainder: a 1000×500 picture
    // in a 400×400 view gives scale 0.4, dx 0 and dy 100.
    const qreal scale = qMin(qreal(view.width()) / picture.width(), qreal(view.height()) / picture.height());
    const qreal dx = (view.width() - picture.width() * scale) / 2.0;
    const qreal dy = (view.height() - picture.height() * scale) / 2.0;
    return QTransform(scale, 0, 0, scale, dx, dy);
}

QPainterPath componentShape(const TLLayoutComponent& component) {
    QPainterPath path;
    const QRectF r(component.rect);
    if (component.type == TLLayoutComponent::Dial) {
        const auto& dial = static_cast<const TLLayoutDial&>(component);
        path.addEllipse(r);
        // The hole radius is capped at half the shorter side, so the key never extends past the
        // ring; a radius of 0 or less leaves a full ellipse.
        const qreal inner = qBound<qreal>(0, dial.radius, qMin(r.width(), r.height()) / 2.0);
        if (inner > 0) {
            QPainterPath key;
            key.addEllipse(r.center(), inner, inner);
            path = path.subtracted(key);
        }
    } else if (component.type == TLLayoutComponent::Key) {
        const auto& key = static_cast<const TLLayoutKey&>(component);
        // shape[4] and shape[5] are the x and y corner radii; shape[0..3] flag the corners
        // top-left, top-right, bottom-right, bottom-left, in the order of the quadrant origins
        // below.
        path.addRoundedRect(r, key.shape[4], key.shape[5]);
        const QSizeF quarter(r.width() / 2.0, r.height() / 2.0);
        const QPointF corners[4] = {r.topLeft(), QPointF(r.center().x(), r.top()), r.center(),
                                    QPointF(r.left(), r.center().y())};
        for (size_t i = 0; i < 4; ++i) {
            // A flagged corner's whole quadrant is united with the rounded rectangle, which covers
            // the rounding and squares that corner again.
            if (key.shape[i] == 0) {
                QPainterPath square;
                square.addRect(QRectF(corners[i], quarter));
                path = path.united(square);
            }
        }
        path = path.simplified();
    } else {
        path.addRect(r);
    }
    return path;
}

QList<TLLayoutComponentPtr> componentsAt(const TLDesignLayout& layout, const QPointF& picturePoint) {
    QList<TLLayoutComponentPtr> out;
    for (const TLLayoutComponentPtr& c : layout.components) {
        // Only the bounding rectangle is tested, so a point in a dial's hole or a key's
        // rounded-off corner still selects it; null entries are skipped.
        if (c && QRectF(c->rect).contains(picturePoint))
            out.append(c);
    }
    return out;
}

QRect viewRect(const TLLayoutComponent& component, const QTransform& toView) {
    return toView.mapRect(QRectF(component.rect)).toAlignedRect();
}

QRect buttonRect(const TLDesignLayout& layout, const QTransform& toView, const QSize& viewSize,
                 const QSize& size) {
    constexpr int kMargin = 4; // space kept between the button and any control
    constexpr int kStep = 2;
    QList<QRect> taken;
    for (const TLLayoutComponentPtr& c : layout.components) {
        if (c)
            taken.append(viewRect(*c, toView).adjusted(-kMargin, -kMargin, kMargin, kMargin));
    }
    const QRect view(QPoint(0, 0), viewSize);
    const QPointF target =
        layout.workRect.isEmpty() ? QPointF(view.center()) : toView.mapRect(QRectF(layout.workRect)).center();
    // Widths fall in 20-pixel steps down to 80, or only the requested width if it is smaller: 200
    // in a 600-wide view tries 200, 180, …, 80; a request of 60 tries only 60.
    for (int width = qMin(size.width(), viewSize.width()); width >= qMin(80, size.width()); width -= 20) {
        QRect best;
        qreal bestDistance = std::numeric_limits<qreal>::max();
        for (int y = 0; y + size.height() <= viewSize.height(); y += kStep) {
            for (int x = 0; x + width <= viewSize.width(); x += kStep) {
                const QRect r(x, y, width, size.height());
                const QPointF d = QRectF(r).center() - target;
                const qreal distance = d.x() * d.x() + d.y() * d.y();
                // Distance is checked before the overlap loop; with the strict comparison the
                // first position in row order wins among equal distances.
                if (distance >= bestDistance)
                    continue;
                bool free = true;
                for (const QRect& t : taken)
                    free = free && !t.intersects(r);
                if (free) {
                    best = r;
                    bestDistance = distance;
                }
            }
        }
        if (!best.isNull())
            return best;
    }
    // When no width fits anywhere, the button is centred on the target, whatever it overlaps or
    // however far it reaches past the view.
    return QRect(QPoint(int(target.x()) - size.width() / 2, int(target.y()) - size.height() / 2), size);
}

} // namespace TLKeyLayoutGeometry
