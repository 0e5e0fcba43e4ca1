#pragma once

#include <QString>
#include <cstdint>

// Description of one connected tablet, read from the device when it is opened.
struct TLTabletContext {
    quint16 vendorId = 0;
    quint16 productId = 0;
    QString model;
    QString devicePath;
    QString string3;
    QString string23;
    quint32 maxX = 0;
    quint32 maxY = 0;
    quint16 infoWord0 = 0;
    quint16 infoWord1 = 0;
    quint8 info4 = 2;
    quint8 coordBytes = 0;
    quint8 keyCount = 0;
    quint8 info8 = 0;
    quint8 info6 = 0;
    quint8 dialKeyCount = 0;
    bool hasKeys = false;
    bool hasInfo8 = false;
    bool hasInfo6 = false;
    bool hasDialKeys = false;
    bool isDisplay = false;
};
