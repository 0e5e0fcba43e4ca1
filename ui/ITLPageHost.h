#pragma once

#include "config/TLScreenList.h"
#include "core/TLTabletContext.h"

#include <QByteArray>
#include <QList>
#include <QRect>

#include <QString>

// What a settings page may ask of the window that hosts it.
class ITLPageHost {
public:
    virtual ~ITLPageHost();
    // The page edited the current device configuration: hand it to the input pipeline (reload =
    // false), or throw the edits away and load the saved configuration again (reload = true).
    virtual void notifyConfigChanged(bool reload) = 0;
    // The tablet being configured; false when none is connected.
    virtual bool currentTabletContext(TLTabletContext& context) const = 0;
    // Re-read the monitors (after a display change or a calibration).
    virtual void refreshScreens() = 0;
    // A short message in the tip box; force shows it even when hot-key messages are off.
    virtual void showTip(const QString& text, bool force) = 0;
    // The monitors as the pages show them (with a screenshot of each when asked); the window calls
    // TLPanel::screensRebuilt after a display change, once the current mapping has been filled
    // again for the new monitors.
    virtual QList<TLScreenInfo> screenList(bool withThumbnails) const;
    virtual QRect primaryScreenGeometry() const;
    // While on, the pipeline maps the whole tablet onto the whole chosen monitor (calibration).
    virtual void setCalibrationMode(bool on);
    // Brightness, contrast and colour of the monitor with this EDID (the display adjustment
    // dialog, modal).
    virtual void openDisplayAdjustment(const QByteArray& edid);
};
