/*
 * Builds one device configuration that moves every stored pen, tablet, mapping and common field
 * away from its default. The round-trip and encoding tests compare what they write and read back
 * against it.
 */
#pragma once

#include "config/TLDeviceConfig.h"

// A device configuration whose every stored field differs from its default, with values that the
// file encodings reproduce exactly (curve points in thousandths, factors in 1/100000).
inline TLDeviceConfig filledDeviceConfig() {
    TLDeviceConfig c;
    c.pen.penModel = QStringLiteral("PN-07 Stylus");
    // Two shortcuts joined by a semicolon, so the key text must come back from a file with its
    // separator intact.
    c.pen.buttons[1] = TLAction(TLActionKey, QStringLiteral("Ctrl+Shift+Z;Alt+F4"), 0);
    c.pen.buttons[2] = TLAction(TLActionMouse, QString(), TLMouseCtrlWheelDown);
    c.pen.curve.start = QPointF(0.125, 0.0);
    c.pen.curve.control = QPointF(0.375, 0.75);
    // The model file writes this curve as param 0.125,0.375,0.750,0.875, which is start x, control
    // x, control y and end y in three decimals.
    c.pen.curve.end = QPointF(0.0, 0.875);
    c.pen.deviceMode = TLDeviceModePen | TLDeviceModeInk;
    c.pen.step = -7;
    c.pen.relative = true;

    c.tablet.hardKeys[1] = TLAction(TLActionKey, QStringLiteral("B"), 0);
    // A path with a space and a non-ASCII letter; the round-trip test looks for the letter as
    // UTF-8 bytes in the saved file.
    c.tablet.hardKeys[12] = TLAction(TLActionRun, QStringLiteral("/opt/paint studio/bin/päint"), 0);
    // An explicit empty action. It is written as an action of type none rather than left out.
    c.tablet.hardKeys[3] = TLAction();
    c.tablet.softKeys[2] = TLAction(TLActionMisc, QString(), TLMiscMonitorSwitch);
    // With hard keys 1, 3 and 12 written first, this soft key becomes the fifth Key element, with
    // id 65535.
    c.tablet.softKeys[65535] = TLAction(TLActionMisc, QString(), TLMiscPenEraser);
    TLDialSetting dial;
    dial.index = 1;
    dial.pairs.append(
        {TLAction(TLActionKey, QStringLiteral("["), 0), TLAction(TLActionKey, QStringLiteral("]"), 0)});
    // The second action stays empty, so a dial pair with one unset side is covered.
    dial.pairs.append({TLAction(TLActionMouse, QString(), TLMouseWheelUp), TLAction()});
    c.tablet.dials[1] = dial;
    // dial2 keeps the default index, unlike dial.
    TLDialSetting dial2;
    dial2.pairs.append({TLAction(TLActionKey, QStringLiteral("Ctrl+-"), 0),
                        TLAction(TLActionKey, QStringLiteral("Ctrl+="), 0)});
    c.tablet.dials[4] = dial2;
    c.tablet.touches[TLTouchLeftSlide] = TLAction(TLActionKey, QStringLiteral("Ctrl+Z"), 0);
    c.tablet.touches[TLTouchTwoFingersClick] = TLAction(TLActionMouse, QString(), TLMouseRightClick);
    // Soft keys are left out, so the written enable list reads pkey,dial,touch.
    c.tablet.enableFlags = TLEnableHardKeys | TLEnableDials | TLEnableTouch;

    c.mapping.screenIndex = 2;
    c.mapping.screenRect = QRect(-1920, 40, 1600, 900);
    c.mapping.workRect = QRect(5, 10, 90, 80);
    c.mapping.rotation = 3;
    // The first byte holds the screen index, as identityBytes also builds it. The file stores all
    // twelve bytes as two-digit lowercase hex joined by dashes.
    c.mapping.monitorIdentity = {2, 'A', 'B', 'C', '1', '2', 'F', 'e', 0x78, 0x56, 0x34, 0xff};
    c.mapping.kx = 0.5;
    c.mapping.ky = 0.75;
    c.mapping.kcx = 1.125;
    // 0.03125 needs all five stored decimals to read back as the same double.
    c.mapping.kcy = 0.03125;

    c.common.showHotkeyMessage = false;
    c.common.showComponentLayout = false;
    c.common.disablePenTilt = true;
    c.common.disablePenPressure = true;
    c.common.useSysScreenOrientation = false;
    c.common.language = TLLanguageKorean;

    c.tabletModel = QStringLiteral("Model X-12");
    // Both ids are written as four lowercase hex digits after 0x.
    c.vendorId = 0x0a1b;
    c.productId = 0xfedc;
    return c;
}
