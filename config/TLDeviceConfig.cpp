/*
 * Copies parts of a device configuration between records and normalises values read from files.
 */
#include "config/TLDeviceConfig.h"

void TLDeviceConfig::assignPen(const TLDeviceConfig& other) {
    pen.penModel = other.pen.penModel;
    pen.buttons = other.pen.buttons;
    pen.curve = other.pen.curve;
    pen.deviceMode = other.pen.deviceMode;
    pen.step = other.pen.step;
    pen.relative = other.pen.relative;
}

void TLDeviceConfig::assignTablet(const TLDeviceConfig& other) {
    tablet.hardKeys = other.tablet.hardKeys;
    tablet.softKeys = other.tablet.softKeys;
    tablet.dials = other.tablet.dials;
    tablet.touches = other.tablet.touches;
    tablet.enableFlags = other.tablet.enableFlags;
}

void TLDeviceConfig::assignMapping(const TLDeviceConfig& other) {
    mapping = other.mapping;
}

// The three part copies plus the four remaining members cover every field of the record.
void TLDeviceConfig::assignAll(const TLDeviceConfig& other) {
    assignPen(other);
    assignTablet(other);
    assignMapping(other);
    common = other.common;
    tabletModel = other.tabletModel;
    vendorId = other.vendorId;
    productId = other.productId;
}

double tlNormalizeCalibrationFactor(double value) {
    // For example, -0.3 gives 0.0, 1.5 gives 1.2, and 0.8 is returned as it is.
    if (value < 0.0)
        return 0.0;
    if (value >= 1.2)
        return 1.2;
    return value;
}

qint32 tlNormalizeAppKind(qint64 value) {
    // 0, 65535 and anything wider than 16 bits all map to the unknown kind.
    return value >= 1 && value <= 65534 ? static_cast<qint32>(value) : TLAppKindUnknown;
}

QString tlFamilyVendorHex() {
    // Only the low 16 bits are shown, zero-padded to four digits: a value of 0xAB would read
    // "00AB".
    return QStringLiteral("%1")
        .arg(static_cast<uint>(TL_FAMILY_VENDOR_ID) & 0xFFFFu, 4, 16, QLatin1Char('0'))
        .toUpper();
}

QString tlAllMonitorsIdentity() {
    return QStringLiteral("ALL") + tlFamilyVendorHex();
}
