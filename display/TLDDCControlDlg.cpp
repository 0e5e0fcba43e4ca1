/*
 * A frameless dialog for one monitor's DDC/CI settings. It applies changes live, then either saves
 * them (Confirm) or writes back the values read at opening (Cancel, the close button, or any other
 * reject). showMonitor gets a control from the factory, selects the monitor by EDID and reads
 * every feature before exec. Slider changes are queued with post so the GUI never waits. Preset,
 * default, restore and save use waiting writes after a flush. m_loading stops writes while the
 * dialog sets slider and preset values itself.
 */
#include "display/TLDDCControlDlg.h"

#include "ui/TLTitleBar.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <cmath>

namespace {

constexpr int kMargin = 10; // room for the frame's shadow
constexpr int kWidth = 480;
// The fixed dialog size; the frame inside is kMargin smaller on every side.
constexpr int kHeight = 470;
constexpr int kTitleHeight = 28;

const uint8_t kCodes[] = {TLVcp::Brightness, TLVcp::Contrast, TLVcp::RedGain, TLVcp::GreenGain,
                          TLVcp::BlueGain};
// These object names drive connectSlotsByName, so they must match the on_<name>_<signal> slots
// below.
const char* const kSliderNames[] = {"sliderBrightness", "sliderContrast", "sliderR", "sliderG", "sliderB"};

// Radio button id <-> preset code.
const std::pair<int, int> kPresetIds[] = {
    {1, TLColourPreset::SRGB},  {3, TLColourPreset::K5000}, {4, TLColourPreset::K6500},
    {5, TLColourPreset::K7500}, {6, TLColourPreset::K9300}, {7, TLColourPreset::User},
};
// Texts for the first five ids in kPresetIds order. The sixth button, id 7, gets its text in
// retranslate, because that text is translated.
const char* const kPresetTexts[] = {"sRGB", "5000K", "6500K", "7500K", "9300K"};

// Returns 0 for an id not in the table; the click handler ignores 0.
int presetCode(int id) {
    for (const auto& [i, code] : kPresetIds)
        if (i == id)
            return code;
    return 0;
}

// Returns 0 for a code with no button, such as K4000 or 0; showPreset then unchecks every button.
int presetId(int code) {
    for (const auto& [i, c] : kPresetIds)
        if (c == code)
            return i;
    return 0;
}

} // namespace

TLDDCControlDlg::TLDDCControlDlg(QWidget* parent, std::vector<uint8_t> edid, ControlFactory factory)
    : QDialog(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::FramelessWindowHint),
      m_edid(std::move(edid)), m_factory(std::move(factory)) {
    // The translucent background, with the frame inset by kMargin, leaves room for the drop shadow
    // to draw around the frame.
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(QString());
    setFixedSize(kWidth, kHeight);
    setStyleSheet(QStringLiteral("QLabel{font-size:12px;}TLDDCControlDlg{border:1px solid rgb(192,196,205);"
                                 "background-color:rgb(232,232,232);}"));
    buildForm();
    retranslate();
    // The filter makes a left press jump the slider straight to the clicked spot.
    for (QSlider* slider : m_sliders)
        slider->installEventFilter(this);
    // The gain sliders stay disabled until the User preset is shown.
    setRgbEnabled(false);
    // This must follow buildForm, so that the named sliders and buttons exist to be connected.
    QMetaObject::connectSlotsByName(this);
    // idClicked fires only on clicks, not on setChecked, so showing a read-back preset never
    // writes.
    connect(m_presets, &QButtonGroup::idClicked, this, &TLDDCControlDlg::slot_color_temp_buttonClicked);
    // Centred over a visible parent; otherwise the window system places the dialog.
    if (parent && parent->isVisible()) {
        const QPoint centre = parent->mapToGlobal(parent->rect().center());
        move(centre - rect().center());
    }
}

TLDDCControlDlg::~TLDDCControlDlg() = default;

void TLDDCControlDlg::buildForm() {
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setGeometry(kMargin, kMargin, kWidth - 2 * kMargin, kHeight - 2 * kMargin);
    m_frame->setStyleSheet(QStringLiteral("#frame{background-color:rgb(232,232,232);"
                                          "border:1px solid rgb(192,196,205);}"));
    auto* shadow = new QGraphicsDropShadowEffect(m_frame);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(50, 50, 50, 80));
    shadow->setBlurRadius(10);
    m_frame->setGraphicsEffect(shadow);

    m_titleBar = new TLTitleBar(m_frame);
    m_titleBar->setGeometry(0, 0, m_frame->width(), kTitleHeight);
    m_titleBar->setButtonMask(BarBtnClose);
    m_titleBar->setDragTarget(this);
    // The close button goes through reject(), so closing writes back the opening values just as
    // Cancel does.
    connect(m_titleBar, &TLTitleBar::titleBarClicked, this, [this](BarBtnFlag flag, QPoint) {
        if (flag == BarBtnClose)
            reject();
    });

    const int w = m_frame->width();
    m_reason = new QLabel(m_frame);
    m_reason->setObjectName(QStringLiteral("labelReason"));
    m_reason->setGeometry(20, kTitleHeight + 6, w - 40, 36);
    m_reason->setWordWrap(true);
    m_reason->setStyleSheet(QStringLiteral("color:rgb(170,40,40);"));
    m_reason->hide();

    m_adjust = new QWidget(m_frame);
    m_adjust->setObjectName(QStringLiteral("adjustArea"));
    // The area sits under the reason label. initialise disables it as a whole when the monitor is
    // not supported, which disables every slider and radio in it.
    m_adjust->setGeometry(0, kTitleHeight + 44, w, 320);
    m_adjust->setStyleSheet(QStringLiteral("QRadioButton{font-size:12px;}"));

    auto addRow = [&](Feature f, int y, int labelWidth) {
        m_labels[f] = new QLabel(m_adjust);
        m_labels[f]->setGeometry(20, y, labelWidth, 22);
        auto* slider = new QSlider(Qt::Horizontal, m_adjust);
        slider->setObjectName(QString::fromLatin1(kSliderNames[f]));
        slider->setGeometry(20 + labelWidth, y, w - 100 - labelWidth, 22);
        // A placeholder range of 0..100 until a read sets the monitor's own range.
        slider->setRange(0, 100);
        slider->setEnabled(false);
        m_sliders[f] = slider;
        m_values[f] = new QLabel(QStringLiteral("0"), m_adjust);
        m_values[f]->setGeometry(w - 70, y, 50, 22);
    };
    addRow(Brightness, 0, 110);
    addRow(Contrast, 36, 110);

    m_colourLabel = new QLabel(m_adjust);
    m_colourLabel->setGeometry(20, 80, w - 40, 22);
    m_presets = new QButtonGroup(this);
    m_presets->setExclusive(true);
    // Six radios on two rows of three, with ids from kPresetIds. For example, i = 4 is id 6 in
    // column 1, row 1, at x 170, y 140.
    for (int i = 0; i < 6; ++i) {
        auto* radio = new QRadioButton(m_adjust);
        radio->setObjectName(QStringLiteral("radioPreset%1").arg(kPresetIds[i].first));
        if (i < 5)
            radio->setText(QString::fromLatin1(kPresetTexts[i]));
        radio->setGeometry(40 + (i % 3) * 130, 110 + (i / 3) * 30, 120, 24);
        m_presets->addButton(radio, kPresetIds[i].first);
    }

    m_gainLabel = new QLabel(m_adjust);
    m_gainLabel->setGeometry(20, 180, w - 40, 22);
    addRow(Red, 210, 40);
    addRow(Green, 246, 40);
    addRow(Blue, 282, 40);
    m_labels[Red]->setText(QStringLiteral("R"));
    m_labels[Green]->setText(QStringLiteral("G"));
    m_labels[Blue]->setText(QStringLiteral("B"));
    // The letter labels shrink to 20 px and move in to x 40; their sliders keep the place addRow
    // gave them, at x 60.
    for (Feature f : {Red, Green, Blue})
        m_labels[f]->setGeometry(40, m_labels[f]->y(), 20, 22);

    auto button = [&](const char* name, int x) {
        auto* b = new QPushButton(m_frame);
        b->setObjectName(QString::fromLatin1(name));
        // The buttons sit 44 px above the frame's bottom edge.
        b->setGeometry(x, m_frame->height() - 44, 100, 30);
        return b;
    };
    m_btnDefault = button("btnDefault", 20);
    m_btnCancel = button("btnCancel", w - 230);
    m_btnConfirm = button("btnConfirm", w - 120);
}

void TLDDCControlDlg::retranslate() {
    // The title names the failure only after initialise found the monitor unsupported.
    m_titleBar->setTitle(m_initialised && !m_supported
                             ? QStringLiteral("*DDC/CI - %1").arg(tr("Display adapter/slot not supported"))
                             : tr("Display color temperature"));
    m_labels[Brightness]->setText(tr("Luminance"));
    m_labels[Contrast]->setText(tr("Contrast"));
    m_colourLabel->setText(tr("Color Temperature"));
    m_gainLabel->setText(tr("RGB Gain"));
    // Button 7 exists because buildForm adds it as the sixth radio.
    m_presets->button(7)->setText(tr("User"));
    m_btnDefault->setText(tr("Default"));
    m_btnCancel->setText(tr("Cancel"));
    m_btnConfirm->setText(tr("Confirm"));
    m_reason->setText(reason());
}

void TLDDCControlDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

QString TLDDCControlDlg::reason() const {
    // Empty before initialise and when the monitor is supported, so the label is cleared on
    // success.
    if (!m_initialised || m_supported)
        return QString();
    switch (m_status) {
    case TLDdcStatus::NoBuses:
        return tr("No I2C bus found (/dev/i2c-*): the i2c-dev kernel module is not loaded.");
    case TLDdcStatus::NoPermission:
        return tr("No permission to use the I2C buses (/dev/i2c-*).");
    case TLDdcStatus::NoDisplay:
        return tr("No display with this EDID was found on the I2C buses.");
    case TLDdcStatus::AmbiguousDisplay:
        return tr("Several displays send this EDID; none is adjusted.");
    case TLDdcStatus::Unavailable:
        return tr("The DDC/CI library could not be loaded.");
    case TLDdcStatus::NoReply:
    // NoReply and Ok both get the general "does not answer" message after the switch.
    case TLDdcStatus::Ok:
        break;
    }
    return tr("The display does not answer over DDC/CI (it may be switched off in the monitor's menu).");
}

int TLDDCControlDlg::showMonitor() {
    // Everything is read before exec, so the dialog opens showing current values; the result is
    // exec's.
    initialise();
    return exec();
}

bool TLDDCControlDlg::initialise() {
    // m_initialised false and m_loading true keep the slider signals from posting while values are
    // filled in.
    m_initialised = false;
    m_loading = true;
    // Without a factory, or without a control from it, the status stays Unavailable.
    m_ddc = m_factory ? m_factory() : nullptr;
    m_supported = false;
    m_status = TLDdcStatus::Unavailable;
    if (m_ddc) {
        m_ddc->selectMonitor(m_edid);
        m_status = m_ddc->status();
    }
    if (m_status == TLDdcStatus::Ok) {
        // OR-ing 6 sets bits 0x2 and 0x4, the TLDdcCapBrightness and TLDdcCapColourTemperature
        // values, whatever capabilities() returned.
        m_flags = m_ddc->capabilities(0) | 6;
        readFeatures(true);
        readPreset(true);
        // Support depends on brightness alone. A monitor that answers other features but not
        // brightness is shown as not answering.
        m_supported = m_initial[Brightness].read;
        if (!m_supported)
            m_status = TLDdcStatus::NoReply;
    }
    m_initialised = true;
    m_loading = false;
    m_reason->setVisible(!m_supported);
    m_btnDefault->setEnabled(m_supported);
    m_btnConfirm->setEnabled(m_supported);
    m_adjust->setEnabled(m_supported);
    retranslate();
    return m_supported;
}

// Reads brightness, contrast and the gains into the sliders; a slider whose read failed stays
// disabled, so nothing is written that the monitor did not report a range for.
void TLDDCControlDlg::readFeatures(bool remember) {
    // m_loading is saved and put back, so a caller that already set it keeps it.
    const bool wasLoading = m_loading;
    m_loading = true;
    std::vector<int> gains[3];
    // The gains are read once for all three channels before the loop; each channel is judged on
    // its own array.
    const bool gainsRead = m_ddc->getRgbGain(gains[0], gains[1], gains[2]);
    (void)gainsRead; // each channel counts on its own below
    for (int f = 0; f < FeatureCount; ++f) {
        int min = 0, current = 0, max = 0;
        bool ok = false;
        if (f == Brightness)
            ok = m_ddc->getBrightness(min, current, max);
        else if (f == Contrast)
            ok = m_ddc->getContrast(min, current, max);
        else {
            const std::vector<int>& g = gains[f - Red];
            ok = g.size() == 3 && g[2] > 0;
            if (ok) {
                min = g[0];
                current = g[1];
                max = g[2];
            }
        }
        // An empty range also counts as failed, e.g. min 0 and max 0.
        ok = ok && max > min;
        QSlider* slider = m_sliders[f];
        if (ok) {
            slider->setRange(min, max);
            slider->setValue(current);
            m_values[f]->setText(QString::number(current));
            if (remember)
                m_initial[f] = {true, current};
        }
        // readOk is what setRgbEnabled checks, so a gain slider is enabled only when its read
        // succeeded.
        slider->setProperty("readOk", ok);
        // The gain sliders' enabled state is left to showPreset and setRgbEnabled.
        if (f == Brightness || f == Contrast)
            slider->setEnabled(ok);
    }
    m_loading = wasLoading;
}

void TLDDCControlDlg::readPreset(bool remember) {
    const int code = m_ddc->colorTemperature();
    // A code of 0 (unreadable or unnamed) is not remembered, so restore leaves the preset as it
    // is.
    if (remember && code != 0)
        m_initialPreset = {true, code};
    showPreset(code);
}

void TLDDCControlDlg::showPreset(int code) {
    const int id = presetId(code);
    // For an unknown code the checked button is cleared. An exclusive group does not let its
    // checked button be unchecked, so exclusivity is turned off briefly.
    if (id != 0) {
        m_presets->button(id)->setChecked(true);
    } else if (QAbstractButton* checked = m_presets->checkedButton()) {
        m_presets->setExclusive(false);
        checked->setChecked(false);
        m_presets->setExclusive(true);
    }
    // The gains can be adjusted only under the User preset.
    setRgbEnabled(code == TLColourPreset::User);
}

void TLDDCControlDlg::setRgbEnabled(bool enabled) {
    for (Feature f : {Red, Green, Blue})
        m_sliders[f]->setEnabled(enabled && m_sliders[f]->property("readOk").toBool());
}

void TLDDCControlDlg::sliderChanged(Feature feature, int value, bool fromUser) {
    // valueChanged updates the value label. While the slider is held down it stops here, because
    // the drag's sliderMoved and sliderReleased already post. Otherwise a key, the wheel, or a
    // groove click through eventFilter posts from here.
    if (!fromUser) {
        m_values[feature]->setText(QString::number(value));
        // Keys, the wheel and a click on the groove change the value without a drag.
        if (!m_initialised || m_loading || m_sliders[feature]->isSliderDown())
            return;
    }
    // Disabled sliders (a failed read, or gains outside User) never post. post clamps the value to
    // the monitor's maximum and fails for a feature never read.
    if (m_initialised && !m_loading && m_sliders[feature]->isEnabled())
        m_ddc->post(kCodes[feature], value);
}

void TLDDCControlDlg::on_sliderBrightness_valueChanged(int value) {
    sliderChanged(Brightness, value, false);
}
void TLDDCControlDlg::on_sliderContrast_valueChanged(int value) {
    sliderChanged(Contrast, value, false);
}
void TLDDCControlDlg::on_sliderR_valueChanged(int value) {
    sliderChanged(Red, value, false);
}
void TLDDCControlDlg::on_sliderG_valueChanged(int value) {
    sliderChanged(Green, value, false);
}
void TLDDCControlDlg::on_sliderB_valueChanged(int value) {
    sliderChanged(Blue, value, false);
}
// During a drag, each new position is posted as it moves; the worker coalesces queued writes of
// one code to the latest.
void TLDDCControlDlg::on_sliderBrightness_sliderMoved(int position) {
    sliderChanged(Brightness, position, true);
}
void TLDDCControlDlg::on_sliderContrast_sliderMoved(int position) {
    sliderChanged(Contrast, position, true);
}
void TLDDCControlDlg::on_sliderR_sliderMoved(int position) {
    sliderChanged(Red, position, true);
}
void TLDDCControlDlg::on_sliderG_sliderMoved(int position) {
    sliderChanged(Green, position, true);
}
void TLDDCControlDlg::on_sliderB_sliderMoved(int position) {
    sliderChanged(Blue, position, true);
}
// The release posts the slider's settled value once more.
void TLDDCControlDlg::on_sliderBrightness_sliderReleased() {
    sliderChanged(Brightness, m_sliders[Brightness]->value(), true);
}
void TLDDCControlDlg::on_sliderContrast_sliderReleased() {
    sliderChanged(Contrast, m_sliders[Contrast]->value(), true);
}
void TLDDCControlDlg::on_sliderR_sliderReleased() {
    sliderChanged(Red, m_sliders[Red]->value(), true);
}
void TLDDCControlDlg::on_sliderG_sliderReleased() {
    sliderChanged(Green, m_sliders[Green]->value(), true);
}
void TLDDCControlDlg::on_sliderB_sliderReleased() {
    sliderChanged(Blue, m_sliders[Blue]->value(), true);
}

// The click x is mapped over span = max - min + 1 steps. For example, range 0..100 on a 202 px
// slider with x = 101 gives trunc(101 / 202 * 101) = 50. x is clamped to the last pixel and the
// result to the maximum. setValue then reaches sliderChanged, which posts.
bool TLDDCControlDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        auto* slider = qobject_cast<QSlider*>(watched);
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (slider && slider->isEnabled() && mouse->button() == Qt::LeftButton && slider->width() > 0) {
            const double span = double(slider->maximum()) - slider->minimum() + 1;
            const double x = std::clamp(double(mouse->pos().x()), 0.0, double(slider->width() - 1));
            const int position =
                std::min(slider->maximum(), slider->minimum() + int(std::trunc(x / slider->width() * span)));
            if (position != slider->sliderPosition())
                slider->setValue(position);
        }
    }
    // The press is passed on, so the slider still handles it after the jump.
    return QDialog::eventFilter(watched, event);
}

void TLDDCControlDlg::slot_color_temp_buttonClicked(int id) {
    // Clicks while loading or on an unsupported monitor write nothing.
    if (!m_initialised || m_loading || !m_supported)
        return;
    const int code = presetCode(id);
    if (code == 0)
        return;
    // Pending slider writes are sent first, so they do not land after the preset change.
    m_ddc->flush();
    m_ddc->setColorTemperature(code);
    setRgbEnabled(id == 7);
    // The preset is read back under m_loading, so redrawing the buttons posts nothing. The preset
    // the monitor actually reports decides the buttons and the gain state, so a refused preset
    // shows the real one.
    m_loading = true;
    readPreset(false);
    m_loading = false;
}

void TLDDCControlDlg::on_btnDefault_clicked() {
    if (!m_supported)
        return;
    m_ddc->flush();
    // After the factory reset, the sliders and preset are read again but not remembered, so Cancel
    // still writes back the values from opening.
    m_ddc->resetFactory();
    m_loading = true;
    readFeatures(false);
    readPreset(false);
    m_loading = false;
}

void TLDDCControlDlg::restore() {
    if (!m_ddc || !m_supported)
        return;
    // Queued writes would land after the restore: they go first.
    m_ddc->discard();
    // After discard drops the unsent writes, flush waits for any write already under way.
    m_ddc->flush();
    // Only the values that read at opening are written back. These are waiting writes, each
    // clamped to the recorded maximum.
    if (m_initial[Brightness].read)
        m_ddc->setBrightness(m_initial[Brightness].value);
    if (m_initial[Contrast].read)
        m_ddc->setContrast(m_initial[Contrast].value);
    if (m_initialPreset.read)
        m_ddc->setColorTemperature(m_initialPreset.value);
    for (Feature f : {Red, Green, Blue})
        if (m_initial[f].read)
            m_ddc->setGain(f - Red, m_initial[f].value);
}

void TLDDCControlDlg::on_btnCancel_clicked() {
    reject();
}

void TLDDCControlDlg::reject() {
    // m_finished makes restore run at most once. After Confirm has set it, a later reject does not
    // undo the saved settings.
    if (!m_finished) {
        m_finished = true;
        restore();
    }
    QDialog::reject();
}

void TLDDCControlDlg::on_btnConfirm_clicked() {
    if (!m_supported || m_finished)
        return;
    m_finished = true;
    // Queued slider writes are sent before saving, so the stored settings include them.
    m_ddc->flush();
    m_ddc->saveSettings();
    accept();
}
