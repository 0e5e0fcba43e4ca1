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
    QMap<quint16, TLAction> buttons;
    TLPressureCurve curve;
    quint32 deviceMode = 0;
    qint32 step = 0;
    bool relative = false;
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
    QMap<quint16, TLAction> touches;
    quint32 enableFlags = 0;
};

struct TLMappingConfig {
    // Persisted.
    quint16 screenIndex = 0;
    QRect screenRect;
    QRect workRect;
    qint32 rotation = 0;
    std::array<quint8, 12> monitorIdentity{};
    double kx = 1.0;
    double ky = 1.0;
    double kcx = 1.0;
    double kcy = 1.0;

    // Run-time only, never stored.
    QRect monitorRect;
    QRect systemMonitorRect;
    QRect systemDesktopRect;
    QSize desktopSize;
    QRect primaryScreenRect;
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
};

// The complete configuration of one tablet model.
struct TLDeviceConfig {
    TLPenConfig pen;
    TLTabletConfig tablet;
    TLMappingConfig mapping;
    TLCommonSettings common;
    QString tabletModel;
    quint16 vendorId = 0;
    quint16 productId = 0;

    void assignPen(const TLDeviceConfig& other);
    void assignTablet(const TLDeviceConfig& other);
    void assignMapping(const TLDeviceConfig& other);
    void assignAll(const TLDeviceConfig& other);
};

// One per-application preset.
struct TLAppPreset {
    qint32 kind = 0xFFFF;
    QString name;
    QString path;
    QIcon icon;
    TLDeviceConfig config;
};
