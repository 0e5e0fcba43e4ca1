#pragma once

#include <QMetaType>

// The buttons of a title bar, as a bit mask.
enum BarBtnFlag : int {
    BarBtnNone = 0,
    BarBtnClose = 1,
    BarBtnMax = 2,
    BarBtnMin = 4,
    BarBtnSet = 8,
};

Q_DECLARE_METATYPE(BarBtnFlag)
