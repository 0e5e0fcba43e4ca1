#pragma once

#include <QLatin1String>
#include <QRect>
#include <QWidget>

// A child widget of type W in parent, named (for style sheets, tests and the tools that find widgets
// by name) and placed at geometry, as the fixed layouts of the pages and dialogs build them.
template <class W>
W* tlChildWidget(QWidget* parent, const char* name, const QRect& geometry) {
    auto* w = new W(parent);
    w->setObjectName(QLatin1String(name));
    w->setGeometry(geometry);
    return w;
}
