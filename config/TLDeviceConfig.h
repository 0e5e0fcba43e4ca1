#pragma once

#include "config/TLAction.h"

#include <QIcon>
#include <QMap>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>

// Pressure curve on the unit square. start.x is the activation threshold (start.y is always 0),
// control.y is measured downward (0 = full output), end.y is the output at full pressure (end.x is
// always 0 once read from a file). A record that never received a stored curve starts at (0, 0): no
// threshold, the same as the straight line the curve editor produces.
struct TLPressureCurve {
    QPointF start{0.0, 0.0};
    QPointF control{0.5, 0.5};
    QPointF end{1.0, 1.0};
    bool operator==(const TLPressureCurve& o) const {
        return start == o.start && control == o.control && end == o.end;
    }
};

enum TLDeviceMode : quint32 {
    TLDeviceModePen = 1,
    TLDeviceModeInk = 2,
};

struct TLPenConfig {
    QString penModel;
    QMap<quint16, TLAction> buttons; // pen button id (1, 2) -> action
    TLPressureCurve curve;
    quint32 deviceMode = 0; // TLDeviceMode bits
    qint32 step = 0;        // relative-mode speed step
    bool relative = false;
    bool operator==(const TLPenConfig& o) const {
        return penModel == o.penModel && buttons == o.buttons && curve == o.curve &&
               deviceMode == o.deviceMode && step == o.step && relative == o.relative;
    }
};

enum TLEnableFlags : quint32 {
    TLEnableHardKeys = 1,
    TLEnableSoftKeys = 2,
    TLEnableDials = 4,
    TLEnableTouch = 8,
};

struct TLTabletConfig {
    QMap<quint16, TLAction> hardKeys;
    QMap<quint16, TLAction> softKeys;
    QMap<quint16, TLDialSetting> dials;
    QMap<quint16, TLAction> touches; // TLTouchEvent code -> action
    quint32 enableFlags = 0;         // TLEnableFlags bits
    bool operator==(const TLTabletConfig& o) const {
        return hardKeys == o.hardKeys && softKeys == o.softKeys && dials == o.dials && touches == o.touches &&
               enableFlags == o.enableFlags;
    }
};

struct TLMappingConfig {
    // Persisted.
    quint16 screenIndex = 0; // 0-based screen list index; one past the last = all monitors
    QRect screenRect;        // used part of the monitor, in its pixels
    QRect workRect;          // used part of the active area, in percent
    qint32 rotation = 0;
    // Byte 0: screen index; 1..7: identity text (local 8-bit); 8..11: product code, little-endian.
    std::array<quint8, 12> monitorIdentity{};
    double kx = 1.0; // calibration factors, 0.0..1.2
    double ky = 1.0;
    double kcx = 1.0;
    double kcy = 1.0;
    // The tablet part keeps the screen part's aspect ratio (stored as an attribute older readers
    // ignore).
    bool keepProportions = false;

    // Run-time only, never stored.
    QRect monitorRect;
    QRect systemMonitorRect;
    QRect systemDesktopRect;
    QSize desktopSize;
    QRect primaryScreenRect;

    bool operator==(const TLMappingConfig& o) const {
        return screenIndex == o.screenIndex && screenRect == o.screenRect && workRect == o.workRect &&
               rotation == o.rotation && monitorIdentity == o.monitorIdentity && kx == o.kx && ky == o.ky &&
               kcx == o.kcx && kcy == o.kcy && keepProportions == o.keepProportions &&
               monitorRect == o.monitorRect && systemMonitorRect == o.systemMonitorRect &&
               systemDesktopRect == o.systemDesktopRect && desktopSize == o.desktopSize &&
               primaryScreenRect == o.primaryScreenRect;
    }
};

enum TLLanguageType : qint32 {
    TLLanguageEnglish = 0,
    TLLanguageSimplifiedChinese = 1,
    TLLanguageTraditionalChinese = 2,
    TLLanguageFrench = 3,
    TLLanguageGerman = 4,
    TLLanguageItalian = 5,
    TLLanguageJapanese = 6,
    TLLanguageKorean = 7,
    TLLanguageRussian = 8,
    TLLanguageSpanish = 9,
    TLLanguageNone = 255,
};

struct TLCommonSettings {
    bool showHotkeyMessage = true;
    bool showComponentLayout = true;
    bool disablePenTilt = false;
    bool disablePenPressure = false;
    bool useSysScreenOrientation = true;
    qint32 language = TLLanguageNone;
    bool operator==(const TLCommonSettings& o) const {
        return showHotkeyMessage == o.showHotkeyMessage && showComponentLayout == o.showComponentLayout &&
               disablePenTilt == o.disablePenTilt && disablePenPressure == o.disablePenPressure &&
               useSysScreenOrientation == o.useSysScreenOrientation && language == o.language;
    }
};

// The complete configuration of one tablet model.
struct TLDeviceConfig {
    TLPenConfig pen;
    TLTabletConfig tablet;
    TLMappingConfig mapping;
    TLCommonSettings common;
    QString tabletModel;
    quint16 vendorId = 0;
    quint16 productId = 0; // above 0x1000: a pen display

    // Copies the pen part.
    void assignPen(const TLDeviceConfig& other);
    // Copies the four control maps and the enable flags.
    void assignTablet(const TLDeviceConfig& other);
    // Copies the whole mapping record, run-time fields included.
    void assignMapping(const TLDeviceConfig& other);
    // All of the above, then the common settings, the tablet model and the USB ids.
    void assignAll(const TLDeviceConfig& other);

    bool operator==(const TLDeviceConfig& o) const {
        return pen == o.pen && tablet == o.tablet && mapping == o.mapping && common == o.common &&
               tabletModel == o.tabletModel && vendorId == o.vendorId && productId == o.productId;
    }
    bool operator!=(const TLDeviceConfig& o) const { return !(*this == o); }
};

// Kind code of a preset whose application is not known.
constexpr qint32 TLAppKindUnknown = 0xFFFF;

// One per-application preset. Only the pen buttons and the hard and soft keys of config are stored.
struct TLAppPreset {
    qint32 kind = TLAppKindUnknown;
    QString name; // program base name, also the preset file's base name
    QString path; // full path of the program
    QIcon icon;   // the program's file icon, never stored
    TLDeviceConfig config;
};

// Value normalisation applied when records are read from files.
// A calibration factor below 0 becomes 0.0, one at or above 1.2 becomes 1.2.
double tlNormalizeCalibrationFactor(double value);
// A preset kind outside 1..65534 becomes TLAppKindUnknown.
qint32 tlNormalizeAppKind(qint64 value);

// The family vendor id as four upper-case hexadecimal digits.
QString tlFamilyVendorHex();
// Identity stored for the screen-list entry that spans all monitors: "ALL" followed by the family
// vendor id as four upper-case hexadecimal digits.
QString tlAllMonitorsIdentity();
