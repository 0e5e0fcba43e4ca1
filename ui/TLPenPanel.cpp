/*
 * Builds the pen settings page by hand and keeps its widgets and the stored configuration in step
 * in both directions. loadConfig fills the widgets with m_loading set, so the change handlers skip
 * their edits, then writes the curve back once through slot_curve_paramChanged. Each user change
 * edits the current device configuration, or the selected preset for barrel buttons, and calls
 * apply() to notify the host. The curve handles and the curve slider drive each other, with
 * m_settingSlider breaking the loop, and live pressure goes through a clock-throttled path that
 * tests can drive with setClock.
 */
#include "ui/TLPenPanel.h"
#include "config/TLConfigHolders.h"
#include "config/TLResourceTables.h"
#include "ui/ITLPageHost.h"
#include "ui/TLActionSelector.h"
#include "ui/TLChildWidget.h"
#include "ui/TLCurvePanel.h"
#include "ui/TLIndicateButton.h"
#include "ui/TLPenWidget.h"
#include "ui/TLSelectorButton.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QSlider>
#include <algorithm>
#include <cmath>

namespace {
// At most one pressure display update per 30 ms, except the drop to zero when the pen lifts.
constexpr int kPressureIntervalMs = 30;
}

TLPenPanel::TLPenPanel(ITLPageHost* host, QWidget* parent) : TLPanel(host, parent) {
    setObjectName(QStringLiteral("TLPenPanel"));
    setStyleSheet(QStringLiteral(
        "#labelHotKey{font-size:16px;font-family:'Microsoft YaHei';font-weight:bold;color:rgb(50,50,50)}"));
    auto label = [](QWidget* parent, const char* name, const QRect& r) {
        return tlChildWidget<QLabel>(parent, name, r);
    };
    m_penWidget = new TLPenWidget(this);
    m_penWidget->setGeometry(30, 10, 80, 460);
    m_labelHotKey = label(this, "labelHotKey", {120, 230, 191, 31});
    m_penButton2 = new TLIndicateButton(this);
    m_penButton2->setObjectName(QStringLiteral("penButton2"));
    m_penButton2->setGeometry(120, 290, 191, 36);
    m_penButton2->setDirection(true);
    m_penButton1 = new TLIndicateButton(this);
    m_penButton1->setObjectName(QStringLiteral("penButton1"));
    m_penButton1->setGeometry(120, 360, 191, 36);
    m_penButton1->setDirection(false);
    m_line = new QFrame(this);
    m_line->setObjectName(QStringLiteral("line"));
    m_line->setGeometry(330, 30, 20, 431);
    m_line->setFrameShape(QFrame::VLine);
    m_line->setFrameShadow(QFrame::Sunken);
    m_label4 = label(this, "label_4", {420, 17, 121, 16});
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progressPressure"));
    m_progress->setGeometry(420, 40, 171, 10);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_labelPressure = label(this, "labelPressure", {600, 38, 61, 16});
    m_label9 = label(this, "label_9", {420, 76, 171, 16});
    m_curve = new TLCurvePanel(this);
    m_curve->setGeometry(420, 100, 172, 172);
    m_labelOutput = label(this, "label", {350, 250, 61, 20});
    m_labelOutput->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_labelInput = label(this, "label_2", {430, 280, 71, 16});
    m_sliderCurve = new QSlider(Qt::Vertical, this);
    m_sliderCurve->setObjectName(QStringLiteral("sliderCurve"));
    m_sliderCurve->setGeometry(610, 100, 18, 172);
    // Eleven steps, which controlForSliderValue maps to control points from (1, 1) at 0 to (0, 0)
    // at 10; 5 gives (0.5, 0.5).
    m_sliderCurve->setRange(0, 10);
    m_sliderCurve->setTickInterval(1);
    m_sliderCurve->setPageStep(1);
    m_sliderCurve->setValue(5);
    m_labelSoft = label(this, "label_5", {640, 110, 51, 16});
    m_labelHard = label(this, "label_3", {640, 250, 51, 16});
    m_preset = new TLSelectorButton(this);
    m_preset->setObjectName(QStringLiteral("widgetAppPreset"));
    m_preset->setGeometry(650, 10, 32, 32);
    m_group = new QGroupBox(this);
    m_group->setObjectName(QStringLiteral("groupBox"));
    m_group->setGeometry(380, 320, 281, 140);
    m_checkRelative = new QCheckBox(m_group);
    m_checkRelative->setObjectName(QStringLiteral("checkRelative"));
    m_checkRelative->setGeometry(17, 20, 121, 16);
    m_checkInk = new QCheckBox(m_group);
    m_checkInk->setObjectName(QStringLiteral("checkInk"));
    m_checkInk->setGeometry(150, 20, 125, 16);
    m_label6 = label(m_group, "label_6", {20, 50, 151, 21});
    m_sliderRelative = new QSlider(Qt::Horizontal, m_group);
    m_sliderRelative->setObjectName(QStringLiteral("sliderRelative"));
    m_sliderRelative->setGeometry(20, 74, 191, 20);
    m_sliderRelative->setRange(1, 9);
    m_sliderRelative->setTickInterval(1);
    m_sliderRelative->setPageStep(1);
    // Speed steps 1..9, usable only while relative mode is on; on_checkRelative_stateChanged and
    // loadConfig switch it.
    m_sliderRelative->setEnabled(false);
    m_label8 = label(m_group, "label_8", {20, 100, 60, 16});
    m_label7 = label(m_group, "label_7", {190, 100, 60, 16});

    connect(m_penButton1, &TLIndicateButton::click, this, &TLPenPanel::slot_btn1_click);
    connect(m_penButton2, &TLIndicateButton::click, this, &TLPenPanel::slot_btn2_click);
    connect(m_curve, &TLCurvePanel::paramChanged, this, &TLPenPanel::slot_curve_paramChanged);
    connect(&m_timer, &QTimer::timeout, this, &TLPenPanel::slot_timeout);
    connect(m_checkRelative, &QCheckBox::stateChanged, this, &TLPenPanel::on_checkRelative_stateChanged);
    connect(m_sliderRelative, &QSlider::valueChanged, this, &TLPenPanel::on_sliderRelative_valueChanged);
    connect(m_sliderCurve, &QSlider::sliderMoved, this, &TLPenPanel::on_sliderCurve_sliderMoved);
    connect(m_sliderCurve, &QSlider::sliderReleased, this, &TLPenPanel::on_sliderCurve_sliderReleased);
    // The wheel, the arrow keys and page steps change the value without moving the knob by hand:
    // they shape the curve as well.
    connect(m_sliderCurve, &QSlider::valueChanged, this, [this](int value) {
        // m_settingSlider is set while slot_curve_paramChanged moves the knob to match the
        // handles; without this check, the handles would be replaced by the symmetric point of
        // that step.
        if (!m_settingSlider)
            applySlider(value);
    });
    connect(m_checkInk, &QCheckBox::stateChanged, this, &TLPenPanel::on_checkInk_stateChanged);
    connect(m_preset, &TLSelectorButton::selectChanged, this, &TLPanel::appSelectChanged);
    connect(m_preset, &TLSelectorButton::markClicked, this, &TLPanel::appMarkClicked);
    // Lets eventFilter move the knob straight to a clicked spot on the groove.
    m_sliderCurve->installEventFilter(this);

    m_editor = [this](const QString& title, const TLAction& current, TLAction& result) {
        // By default the editor opens the action selector over the top-level window.
        return TLActionSelector::choose(window(), title, current, result);
    };
    m_clock = [] {
        // One static timer, shared by every page instance and started on the first call.
        static QElapsedTimer clock;
        if (!clock.isValid())
            clock.start();
        return clock.elapsed();
    };
    m_lastShownMs = m_clock();
    m_penButton1->setText(tr("None"));
    m_penButton2->setText(tr("None"));
    retranslate();
}

void TLPenPanel::retranslate() {
    updateButtonText();
    m_labelHotKey->setText(tr("Hot Key"));
    m_label4->setText(tr("Pressure"));
    m_label9->setText(tr("Pressure Curve"));
    m_labelOutput->setText(tr("Output"));
    m_labelInput->setText(tr("Input"));
    m_labelSoft->setText(tr("Soft"));
    m_labelHard->setText(tr("Hard"));
    m_checkRelative->setText(tr("Relative Mode"));
    m_checkInk->setText(tr("Windows Ink"));
    m_checkInk->setToolTip(
        tr("Send the pen to the system as a tablet pen, so that programs that read the "
           "system's tablet devices get pressure and tilt. Off: the pen moves the mouse "
           "pointer, and only programs using the driver's tablet interface get pressure."));
    m_label6->setText(tr("Move Speed"));
    m_label8->setText(tr("Slow"));
    m_label7->setText(tr("Fast"));
    // Fills the label only when it is empty, so a language change keeps the pressure already
    // shown.
    if (m_labelPressure->text().isEmpty())
        m_labelPressure->setText(QStringLiteral("0"));
    m_preset->retranslate();
}

// ---- configuration ----

void TLPenPanel::apply() {
    // Without a host, the change is not announced.
    if (host())
        host()->notifyConfigChanged(false);
}

TLAction TLPenPanel::buttonAction(quint16 id, bool* found) const {
    const TLAppPresetPtr preset = currentAppPreset();
    // A selected preset hides the device's own button map completely: a button the preset lacks
    // reads as absent even if the device configuration has it.
    const QMap<quint16, TLAction> buttons =
        preset ? preset->config.pen.buttons : currentDeviceConfig().pen.buttons;
    if (found)
        *found = buttons.contains(id);
    // A missing id gives a default-constructed TLAction; found, when given, tells which case it
    // was.
    return buttons.value(id);
}

void TLPenPanel::loadConfig(const TLDeviceConfig& config) {
    // Blocks the change handlers' edits while the widgets are set; the curve is written back once
    // at the end instead.
    m_loading = true;
    const QImage picture = tabletPicture(QStringLiteral("pen_") + config.pen.penModel);
    // With no picture for this pen model, the previous picture stays.
    if (!picture.isNull())
        m_penWidget->setPixmap(QPixmap::fromImage(picture));
    updateButtonText();
    const TLPressureCurve& c = config.pen.curve;
    // Stored curves keep only the start x and the end y; the other two coordinates are shown as
    // 1.0.
    m_curve->setParam({QPointF(c.start.x(), 1.0), c.control, QPointF(1.0, c.end.y())});
    m_checkRelative->setChecked(config.pen.relative);
    // Set directly as well, because setChecked emits nothing when the box already has this state,
    // so the handler would not run.
    m_sliderRelative->setEnabled(config.pen.relative);
    m_checkInk->setChecked(config.pen.deviceMode & TLDeviceModeInk);
    m_sliderRelative->setValue(config.pen.step);
    m_loading = false;
    // Runs after m_loading is cleared, so it stores the curve in stored form, moves the slider to
    // match and calls apply().
    slot_curve_paramChanged();
}

void TLPenPanel::updateButtonText() {
    for (quint16 id : {quint16(1), quint16(2)}) {
        // A button without an entry (in the preset now shown) has no action: "None".
        const QStringList pieces = buttonAction(id).displayText().split(QLatin1Char(';'));
        QString text = pieces.first();
        if (text.isEmpty())
            text = tr("None");
        if (pieces.size() > 1)
            text += QStringLiteral(",...");
        penButton(id)->setText(text);
    }
}

void TLPenPanel::refreshPresets(int index) {
    // The entry shown decides which button map updateButtonText reads.
    m_preset->showEntry(index);
    updateButtonText();
}

void TLPenPanel::editButton(quint16 id, const QString& word) {
    const TLAction current = buttonAction(id);
    // The editor title: the button's word in brackets, then the current action's text.
    const QString title = QStringLiteral("[%1] %2").arg(word, current.displayText());
    TLAction chosen;
    if (!m_editor(title, current, chosen))
        return;
    // Falls back to the device configuration when editCurrentAppPreset reports that no preset was
    // edited.
    if (!editCurrentAppPreset([&](TLAppPreset& p) { p.config.pen.buttons[id] = chosen; }))
        editCurrentDeviceConfig([&](TLDeviceConfig& c) { c.pen.buttons[id] = chosen; });
    penButton(id)->setText(chosen.displayText());
    updateButtonText();
    apply();
}

void TLPenPanel::slot_btn1_click() {
    editButton(1, tr("Down Button"));
}
void TLPenPanel::slot_btn2_click() {
    editButton(2, tr("Up Button"));
}

// ---- curve ----

double TLPenPanel::controlForSliderValue(int value) {
    // Slider 0 gives 1.0, 5 gives 0.5 and 10 gives 0.0; the control point is then (s, s).
    return 1.0 - value * 0.1;
}

int TLPenPanel::sliderValueForControl(double x1, double y1) {
    // Small margin: numbers that come back from three stored decimals may sit a hair below a step.
    constexpr double margin = 1e-9;
    int value;
    // Strictly inside the triangle below x1 + y1 = 1, values above 5 come from the product of the
    // gaps to 1; elsewhere, the value comes from their sum. Examples: (0.2, 0.2) gives 5 + trunc(5
    // × 0.8 × 0.8 = 3.2) = 8, (0.6, 0.6) gives trunc(2 + 2) = 4, and (0.5, 0.5) lies on the line
    // and gives 5. For (0.9, 0.9), the sum comes out a hair below 1 in doubles, and the margin
    // lifts it back to 1.
    if (x1 > 0.0 && y1 > 0.0 && x1 + y1 < 1.0)
        value = 5 + int(std::trunc(5.0 * (1.0 - x1) * (1.0 - y1) + margin));
    else
        value = int(std::trunc(5.0 * (1.0 - x1) + 5.0 * (1.0 - y1) + margin));
    return std::clamp(value, 0, 10);
}

void TLPenPanel::applySlider(int value) {
    const double s = controlForSliderValue(value);
    // Already in stored form (start y and end x are 0), so the same points go to the curve and to
    // the configuration.
    const QVector<QPointF> points = {QPointF(0, 0), QPointF(s, s), QPointF(0, 1)};
    m_curve->setParam(points);
    // While loading, only the curve view changes.
    if (m_loading)
        return;
    editCurrentDeviceConfig([&](TLDeviceConfig& c) {
        c.pen.curve.start = points[0];
        c.pen.curve.control = points[1];
        c.pen.curve.end = points[2];
    });
    apply();
}

void TLPenPanel::on_sliderCurve_sliderMoved(int position) {
    applySlider(position);
}

void TLPenPanel::on_sliderCurve_sliderReleased() {
    applySlider(m_sliderCurve->value());
}

void TLPenPanel::slot_curve_paramChanged() {
    // Expects at least three points: start, control and end.
    const QVector<QPointF> p = m_curve->param();
    // Stored in the form the file reader gives: the unread coordinates are 0.
    editCurrentDeviceConfig([&](TLDeviceConfig& c) {
        c.pen.curve.start = QPointF(p[0].x(), 0.0);
        c.pen.curve.control = p[1];
        c.pen.curve.end = QPointF(0.0, p[2].y());
    });
    m_settingSlider = true;
    m_sliderCurve->setValue(sliderValueForControl(p[1].x(), p[1].y()));
    m_settingSlider = false;
    apply();
}

bool TLPenPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_sliderCurve && event->type() == QEvent::MouseButtonPress) {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton) {
            const int h = m_sliderCurve->height();
            const int span = m_sliderCurve->maximum() - m_sliderCurve->minimum() + 1;
            // The vertical slider grows upward, so the distance from the bottom picks one of 11
            // equal bands. With a height of 172, a click at y = 86 gives int(86 / 172 × 11) = 5; y
            // = 0 gives 11, which is clamped to 10.
            int value = m_sliderCurve->minimum() + int(double(h - e->pos().y()) / h * span);
            value = std::clamp(value, m_sliderCurve->minimum(), m_sliderCurve->maximum());
            if (value != m_sliderCurve->sliderPosition())
                m_sliderCurve->setSliderPosition(value);
        }
    }
    // The press still goes on to the slider, so a drag can start from the new position.
    return TLPanel::eventFilter(watched, event);
}

// ---- relative mode and system pen ----

void TLPenPanel::on_checkRelative_stateChanged(int arg1) {
    // Enabled even while loading, so the speed slider follows the box.
    m_sliderRelative->setEnabled(arg1 == Qt::Checked);
    if (m_loading)
        return;
    editCurrentDeviceConfig([&](TLDeviceConfig& c) { c.pen.relative = arg1 == Qt::Checked; });
    apply();
}

void TLPenPanel::on_sliderRelative_valueChanged(int value) {
    if (m_loading)
        return;
    editCurrentDeviceConfig([&](TLDeviceConfig& c) { c.pen.step = value; });
    apply();
}

void TLPenPanel::on_checkInk_stateChanged(int arg1) {
    if (m_loading)
        return;
    editCurrentDeviceConfig([&](TLDeviceConfig& c) {
        // Only the ink bit of deviceMode changes; the other mode bits are kept.
        if (arg1 == Qt::Checked)
            c.pen.deviceMode |= TLDeviceModeInk;
        else
            c.pen.deviceMode &= ~quint32(TLDeviceModeInk);
    });
    apply();
}

// ---- live pressure ----

void TLPenPanel::setPressure(int pressure, int maximum) {
    // Clamped into 16 bits first, so a negative or oversized reading does not wrap in the cast.
    updatePressure(quint16(std::clamp(pressure, 0, 65535)), quint16(std::clamp(maximum, 0, 65535)));
}

void TLPenPanel::updatePressure(quint16 pressure, quint16 maxPressure) {
    // A hidden page changes nothing, not even its last pressure; showEvent resets that on the way
    // back.
    if (!isVisible())
        return;
    // A maximum of 0 falls back to 8191, so 4096 of 8191 gives int(50.006) = 50 percent.
    const double max = maxPressure ? maxPressure : 8191;
    const int percent = std::clamp(int(std::trunc(pressure / max * 100)), 0, 100);
    const qint64 now = m_clock();
    // A lift (last reading nonzero, this one zero) is always due, so the display reaches zero even
    // within 30 ms of the last update.
    const bool due = now - m_lastShownMs > kPressureIntervalMs || (m_lastPressure != 0 && pressure == 0);
    if (due)
        m_lastShownMs = now;
    // Repeated zero readings are skipped, though a due one still restarts the 30 ms window.
    if (m_lastPressure != 0 || pressure != 0) {
        if (due) {
            m_progress->setValue(percent);
            m_labelPressure->setText(QStringLiteral("%1").arg(pressure));
        }
        // Recorded even when not displayed, so a later zero still counts as a lift.
        m_lastPressure = pressure;
    }
}

void TLPenPanel::slot_timeout() {
    if (m_samples.isEmpty())
        return;
    // Only the newest queued sample is shown; the rest are dropped.
    const quint16 last = m_samples.last();
    m_samples.clear();
    // Scaled against a fixed 8192, so 4096 gives 50 percent.
    m_progress->setValue(std::clamp(int(last / 8192.0 * 100), 0, 100));
    m_labelPressure->setText(QStringLiteral("%1").arg(last));
}

void TLPenPanel::showEvent(QShowEvent* event) {
    // The pen may have lifted while the page was hidden: start from no pressure.
    m_progress->setValue(0);
    m_labelPressure->setText(QStringLiteral("0"));
    // A first zero reading after showing is then not taken for a lift.
    m_lastPressure = 0;
    TLPanel::showEvent(event);
}
