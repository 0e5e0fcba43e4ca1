#pragma once

#include "config/TLDesignLayout.h"

#include <QImage>
#include <QList>
#include <QSharedPointer>
#include <QTransform>
#include <QWidget>

// The tablet view of the hot-key page: the model's picture with its keys, dials and touch areas. A
// press selects every component under the pointer; the release reports the selection.
class TLKeyLayoutPanel : public QWidget {
    Q_OBJECT

public:
    explicit TLKeyLayoutPanel(QWidget* parent = nullptr);

    // Shows a layout on its model's picture. Another layout than the current one clears the
    // selection.
    void setLayout(const QSharedPointer<const TLDesignLayout>& layout);
    // Shows nothing: no picture, no controls, no selection.
    void clearLayout();
    QSharedPointer<const TLDesignLayout> layout() const { return m_layout; }
    // Whether the component is one of the current layout's (the same object).
    bool holds(const TLLayoutComponentPtr& component) const;

    // The first selected component; null when nothing is selected.
    TLLayoutComponentPtr selectedComponent() const;
    const QList<TLLayoutComponentPtr>& selectedComponents() const { return m_selected; }
    // Selects the components at a view point, as a press there would, without signals.
    void selectAt(const QPoint& viewPoint);

    // Outlines every component (dotted) when on.
    void setShowOutlines(bool on);
    bool showOutlines() const { return m_outlines; }

    // Picture -> view transform in use.
    QTransform pictureTransform() const;
    QImage picture() const { return m_picture; }

signals:
    void componentSelected(bool selected);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void reselect(const QPoint& viewPoint);

    QSharedPointer<const TLDesignLayout> m_layout;
    QImage m_picture;
    QList<TLLayoutComponentPtr> m_selected;
    bool m_pressed = false;
    bool m_outlines = false;
};
