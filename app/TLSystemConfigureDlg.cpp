/*
 * Builds and runs the frameless, modal software settings dialog. It has a General tab with five
 * switches and a language list, a More tab with export, import, reset and diagnose, and OK and
 * Cancel buttons. The constructor builds the widgets, translates them, then loads the current
 * common settings into them. A language change from TLLanguage retranslates texts in place.
 * Picking a language switches it at once and records it in memory, and OK writes the switches and
 * language to the common settings file. Import and reset go through TLSettingsTransfer, then ask
 * the host to reload and refresh the shown values.
 */
#include "app/TLSystemConfigureDlg.h"

#include "app/TLLanguage.h"
#include "app/TLSettingsPrompt.h"
#include "config/TLConfigFiles.h"
#include "config/TLConfigHolders.h"
#include "config/TLSettingsTransfer.h"
#include "ui/TLSwitchButton.h"
#include "ui/TLTipMessageBox.h"
#include "ui/TLTitleBar.h"

#include <QComboBox>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// The combo box entries; entry i carries LanguageTypes[i] as item data, so both arrays must keep
// the same order and length.
const char* const TLSystemConfigureDlg::LanguageTexts[LanguageCount] = {
    QT_TR_NOOP("Simplified Chinese"),
    QT_TR_NOOP("Traditional Chinese"),
    QT_TR_NOOP("Japanese"),
    QT_TR_NOOP("Korean"),
    QT_TR_NOOP("English"),
    QT_TR_NOOP("French"),
    QT_TR_NOOP("German"),
    QT_TR_NOOP("Italian"),
    QT_TR_NOOP("Spanish"),
};
// There is no Russian entry, although TLLanguage has a Russian file.
const qint32 TLSystemConfigureDlg::LanguageTypes[LanguageCount] = {
    TLLanguageSimplifiedChinese,
    TLLanguageTraditionalChinese,
    TLLanguageJapanese,
    TLLanguageKorean,
    TLLanguageEnglish,
    TLLanguageFrench,
    TLLanguageGerman,
    TLLanguageItalian,
    TLLanguageSpanish,
};

namespace {

constexpr int Width = 500;
constexpr int Height = 400;
constexpr int Margin = 10;
constexpr int TitleHeight = 28;

const char* const kSwitchTexts[5] = {
    QT_TRANSLATE_NOOP("TLSystemConfigureDlg", "Show Hot Key Message"),
    QT_TRANSLATE_NOOP("TLSystemConfigureDlg", "Device follows the system screen Orientation"),
    QT_TRANSLATE_NOOP("TLSystemConfigureDlg", "Show Hot Key Layout"),
    QT_TRANSLATE_NOOP("TLSystemConfigureDlg", "Disable Pen Tilt"),
    QT_TRANSLATE_NOOP("TLSystemConfigureDlg", "Disable Pen Pressure"),
};

// The five switches in the order of kSwitchTexts.
bool* switchFields(TLCommonSettings& c, int i) {
    // Valid only for i in 0..4. The order must match kSwitchTexts and the rows built in buildUi.
    bool* fields[5] = {&c.showHotkeyMessage, &c.useSysScreenOrientation, &c.showComponentLayout,
                       &c.disablePenTilt, &c.disablePenPressure};
    return fields[i];
}

const char* const kStyle =
    "QLabel{font-size:12px;}"
    "TLSystemConfigureDlg{border:1px solid rgb(192,196,205);background-color:rgb(232,232,232);}"
    "#frame{background:rgb(244,246,249);border-radius:4px;}"
    "#TLTitleBar{background:rgb(48,54,66);border-top-left-radius:4px;border-top-right-radius:4px;}"
    "#TLTitleBar "
    "#text{color:rgb(228,232,240);font-size:13px;font-weight:bold;qproperty-alignment:AlignCenter;}"
    "#TLTitleBar QPushButton{border:none;border-radius:0;background:transparent;padding:0;color:transparent;}"
    "#TLTitleBar #close{image:url(:/res/image/comm/close_16x16.png);}"
    "#TLTitleBar #close:hover{background:rgb(214,64,64);image:url(:/res/image/comm/close_hover_16x16.png);}"
    "#labBackup,#labMaintenance,#labLanguage{font-weight:bold;}"
    "#btnOK{background:rgb(96,123,168);color:white;border-color:rgb(80,104,146);}";

} // namespace

TLSystemConfigureDlg::TLSystemConfigureDlg(ITLSettingsHost& host, std::shared_ptr<ITLSettingsPrompt> prompt,
                                           QWidget* parent)
    : QDialog(parent), m_host(host), m_prompt(std::move(prompt)) {
    // Read before buildUi, which sets the translucent-background attribute from it.
    m_translucent = m_host.compositing();
    buildUi();
    if (TLLanguage* language = TLLanguage::instance())
        connect(language, &TLLanguage::languageChanged, this, [this] { retranslateUi(); });
    retranslateUi();
    showCurrentValues();
    if (parent && parent->isVisible()) {
        QRect r = geometry();
        // Centres on the parent's frame: a 500x400 dialog over a parent centred at (960,540) moves
        // to (710,340).
        r.moveCenter(parent->frameGeometry().center());
        move(r.topLeft());
    }
}

TLSystemConfigureDlg::~TLSystemConfigureDlg() = default;

void TLSystemConfigureDlg::buildUi() {
    setObjectName(QStringLiteral("TLSystemConfigureDlg"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Without compositing the background is opaque and paintEvent fills it.
    setAttribute(Qt::WA_TranslucentBackground, m_translucent);
    setFixedSize(Width, Height);
    setStyleSheet(QLatin1String(kStyle));
    QIcon icon(QStringLiteral(":/img/res/img/logo.png"));
    if (icon.availableSizes().isEmpty())
        icon = QIcon(QStringLiteral(":/res/image/comm/logo.png"));
    setWindowIcon(icon);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    // The frame is inset 10 pixels on every side, giving 480x380 and leaving room for the shadow.
    frame->setGeometry(Margin, Margin, Width - 2 * Margin, Height - 2 * Margin);
    auto* shadow = new QGraphicsDropShadowEffect(frame);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(50, 50, 50, 80));
    shadow->setBlurRadius(10);
    frame->setGraphicsEffect(shadow);

    m_titleBar = new TLTitleBar(frame);
    m_titleBar->setGeometry(0, 0, frame->width(), TitleHeight);
    m_titleBar->setButtonMask(BarBtnClose);
    m_titleBar->setDragTarget(this);
    connect(m_titleBar, &TLTitleBar::titleBarClicked, this, &TLSystemConfigureDlg::slot_title_buttonClick);

    m_tabs = new QTabWidget(frame);
    m_tabs->setObjectName(QStringLiteral("tabs"));
    // The tabs span (16,40) with size 448x282: 380 minus the 28-pixel title bar minus 70 for the
    // buttons below.
    m_tabs->setGeometry(16, TitleHeight + 12, frame->width() - 32, frame->height() - TitleHeight - 70);

    auto* general = new QWidget;
    auto* grid = new QGridLayout(general);
    grid->setContentsMargins(16, 12, 16, 12);
    grid->setVerticalSpacing(8);
    for (int i = 0; i < 5; ++i) {
        m_switchLabels[i] = new QLabel(general);
        m_switchLabels[i]->setWordWrap(true);
        m_switches[i] = new TLSwitchButton(general);
        m_switches[i]->setObjectName(QStringLiteral("switch%1").arg(i));
        m_switches[i]->setFixedSize(52, 24);
        grid->addWidget(m_switchLabels[i], i, 0);
        grid->addWidget(m_switches[i], i, 1, Qt::AlignRight);
    }
    m_labLanguage = new QLabel(general);
    m_labLanguage->setObjectName(QStringLiteral("labLanguage"));
    m_language = new QComboBox(general);
    m_language->setObjectName(QStringLiteral("comboLanguage"));
    m_language->setMinimumWidth(170);
    {
        // No index change is reported while items are added, although the first addItem selects
        // entry 0.
        const QSignalBlocker block(m_language);
        for (int i = 0; i < LanguageCount; ++i)
            m_language->addItem(tr(LanguageTexts[i]), LanguageTypes[i]);
    }
    grid->addWidget(m_labLanguage, 5, 0);
    grid->addWidget(m_language, 5, 1, Qt::AlignRight);
    grid->setColumnStretch(0, 1);
    m_tabs->addTab(general, QString());

    auto* more = new QWidget;
    auto* moreLayout = new QGridLayout(more);
    moreLayout->setContentsMargins(16, 16, 16, 16);
    moreLayout->setVerticalSpacing(14);
    auto makeButton = [](QWidget* parent, const char* name) {
        auto* b = new QPushButton(parent);
        b->setObjectName(QLatin1String(name));
        b->setMinimumSize(120, 30);
        return b;
    };
    m_labBackup = new QLabel(more);
    m_labBackup->setObjectName(QStringLiteral("labBackup"));
    m_btnExport = makeButton(more, "btnExport");
    m_btnImport = makeButton(more, "btnImport");
    m_labMaintenance = new QLabel(more);
    m_labMaintenance->setObjectName(QStringLiteral("labMaintenance"));
    m_btnReset = makeButton(more, "btnReset");
    m_btnDiagnose = makeButton(more, "btnDiagnose");
    moreLayout->addWidget(m_labBackup, 0, 0, 1, 2);
    moreLayout->addWidget(m_btnExport, 1, 0);
    moreLayout->addWidget(m_btnImport, 1, 1);
    moreLayout->addWidget(m_labMaintenance, 2, 0, 1, 2);
    moreLayout->addWidget(m_btnReset, 3, 0);
    moreLayout->addWidget(m_btnDiagnose, 3, 1);
    moreLayout->setRowStretch(4, 1);
    m_tabs->addTab(more, QString());

    m_btnOK = makeButton(frame, "btnOK");
    m_btnCancel = makeButton(frame, "btnCancel");
    m_btnOK->setMinimumSize(100, 30);
    m_btnCancel->setMinimumSize(100, 30);
    // With a 480x380 frame the buttons sit at y 334, Cancel at x 364 and OK at x 254, with 10
    // pixels between them.
    const int y = frame->height() - 46;
    m_btnCancel->setGeometry(frame->width() - 16 - 100, y, 100, 30);
    m_btnOK->setGeometry(frame->width() - 16 - 210, y, 100, 30);
    m_btnOK->setDefault(true);

    connect(m_btnOK, &QPushButton::clicked, this, &TLSystemConfigureDlg::on_btnOK_clicked);
    connect(m_btnCancel, &QPushButton::clicked, this, &TLSystemConfigureDlg::on_btnCancel_clicked);
    connect(m_btnExport, &QPushButton::clicked, this, &TLSystemConfigureDlg::on_btnExport_clicked);
    connect(m_btnImport, &QPushButton::clicked, this, &TLSystemConfigureDlg::on_btnImport_clicked);
    connect(m_btnReset, &QPushButton::clicked, this, &TLSystemConfigureDlg::on_btnReset_clicked);
    connect(m_btnDiagnose, &QPushButton::clicked, this, &TLSystemConfigureDlg::on_btnDiagnose_clicked);
    connect(m_language, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TLSystemConfigureDlg::on_comboLanguage_currentIndexChanged);
}

void TLSystemConfigureDlg::retranslateUi() {
    const QString title = tr("Software Settings");
    setWindowTitle(title);
    m_titleBar->setTitle(title);
    m_titleBar->retranslate();
    m_tabs->setTabText(0, tr("General"));
    m_tabs->setTabText(1, tr("More"));
    for (int i = 0; i < 5; ++i)
        m_switchLabels[i]->setText(tr(kSwitchTexts[i]));
    m_labLanguage->setText(tr("Language"));
    // Only the texts change: refilling the list would select an entry and switch the language again.
    for (int i = 0; i < LanguageCount; ++i)
        m_language->setItemText(i, tr(LanguageTexts[i]));
    m_labBackup->setText(tr("Backup"));
    m_btnExport->setText(tr("Export Settings"));
    m_btnImport->setText(tr("Import Settings"));
    m_labMaintenance->setText(tr("Maintenance"));
    m_btnReset->setText(tr("Reset Settings"));
    m_btnDiagnose->setText(tr("Diagnose"));
    m_btnOK->setText(tr("OK"));
    m_btnCancel->setText(tr("Cancel"));
}

void TLSystemConfigureDlg::showCurrentValues() {
    TLCommonSettings common = currentDeviceConfig().common;
    for (int i = 0; i < 5; ++i)
        m_switches[i]->setState(*switchFields(common, i));
    // An unset or unknown code is shown as the system language, and that value is what OK saves if
    // no entry is selected.
    qint32 language = common.language;
    if (language < TLLanguageEnglish || language > TLLanguageSpanish)
        language = TLLanguage::systemDefaultLanguage();
    m_storedLanguage = language;
    // A language without an entry (Russian) selects none and stays as it is stored.
    const QSignalBlocker block(m_language);
    // findData returns -1 for a language without an entry, which leaves the combo empty. The
    // blocker keeps this selection from switching the language.
    m_language->setCurrentIndex(m_language->findData(language));
}

void TLSystemConfigureDlg::paintEvent(QPaintEvent* event) {
    // Opaque mode paints a solid background itself because there is no translucent window to draw
    // through.
    if (!m_translucent) {
        QPainter p(this);
        p.fillRect(rect(), QColor(214, 219, 226));
        return;
    }
    QDialog::paintEvent(event);
}

void TLSystemConfigureDlg::slot_title_buttonClick(BarBtnFlag flag, QPoint) {
    if (flag == BarBtnClose)
        on_btnCancel_clicked();
}

void TLSystemConfigureDlg::on_btnCancel_clicked() {
    reject();
}

void TLSystemConfigureDlg::on_btnOK_clicked() {
    // Starts from a default TLCommonSettings; only the five switches and the language come from
    // the dialog.
    TLCommonSettings common;
    for (int i = 0; i < 5; ++i)
        *switchFields(common, i) = m_switches[i]->state();
    const int index = m_language->currentIndex();
    // Index -1 means no entry was shown for the stored language, which is then kept as it was.
    common.language = index >= 0 ? m_language->itemData(index).toInt() : m_storedLanguage;
    const bool saved = TLConfigFiles::writeCommonSettings(common);
    // Memory and the tip setting are updated even if writing the file failed; the tip then reports
    // the failure.
    editCurrentDeviceConfig([&](TLDeviceConfig& c) { c.common = common; });
    TLTipMessageBox::setEnabled(common.showHotkeyMessage);
    m_host.applyConfiguration();
    if (!saved)
        m_host.showTip(tr("Failed to save the configuration"), true);
    accept();
}

void TLSystemConfigureDlg::on_comboLanguage_currentIndexChanged(int index) {
    // Ignored while the dialog is hidden, as during construction, and for index -1. Only user
    // choices switch the language.
    if (!isVisible() || index < 0)
        return;
    const qint32 type = m_language->itemData(index).toInt();
    m_storedLanguage = type;
    if (TLLanguage* language = TLLanguage::instance())
        language->setLanguage(type);
    // Only the in-memory configuration changes here; the file is written by OK.
    editCurrentDeviceConfig([type](TLDeviceConfig& c) { c.common.language = type; });
}

void TLSystemConfigureDlg::on_btnExport_clicked() {
    const QString title = tr("Export Settings");
    QString name = m_prompt->saveFileName(this, title, QStringLiteral("tltablet"), QStringLiteral("*.tlpkg"));
    if (name.isEmpty())
        return;
    // The extension is added only when absent anywhere in the name: "backup" becomes
    // "backup.tlpkg", while "a.tlpkg.old" stays as typed.
    if (!name.contains(QLatin1String(".tlpkg")))
        name += QStringLiteral(".tlpkg");
    const TLSettingsTransfer::Result r = TLSettingsTransfer::exportTo(name);
    switch (r.status) {
    case TLSettingsTransfer::Status::Done:
        m_prompt->information(this, title, tr("Settings export completed"));
        break;
    case TLSettingsTransfer::Status::NothingToExport:
        m_prompt->warning(this, title, tr("No Settings are exported, please save them first"));
        break;
    default:
        m_prompt->warning(this, title, tr("Settings export abort"));
        break;
    }
}

void TLSystemConfigureDlg::on_btnImport_clicked() {
    const QString title = tr("Import Settings");
    const QString name = m_prompt->openFileName(this, title, QStringLiteral("*.tlpkg"));
    if (name.isEmpty())
        return;
    const TLSettingsTransfer::Result r = TLSettingsTransfer::importFrom(name);
    switch (r.status) {
    case TLSettingsTransfer::Status::Done:
        // Reloads first so that showCurrentValues reads the imported common settings.
        m_host.reloadSettings();
        showCurrentValues();
        m_prompt->information(this, title, tr("Settings import completed"));
        break;
    case TLSettingsTransfer::Status::Invalid:
        m_prompt->warning(this, title, tr("Invalid package file"));
        break;
    case TLSettingsTransfer::Status::WriteFailed:
        // Nothing was written unless the final renames failed part-way: show what is on disk.
        m_host.reloadSettings();
        showCurrentValues();
        m_prompt->warning(this, title, tr("Settings import abort"));
        break;
    default:
        m_prompt->warning(this, title, tr("Settings import abort"));
        break;
    }
}

void TLSystemConfigureDlg::on_btnReset_clicked() {
    if (!m_prompt->confirm(this, tr("Software Settings"),
                           tr("This will reset all Settings to default, are you sure?"), tr("Yes"), tr("No")))
        return;
    // After the user confirms, a missing tablet makes the reset do nothing.
    const QString model = m_host.currentModel();
    if (model.isEmpty())
        return;
    const TLSettingsTransfer::Result r = TLSettingsTransfer::resetModel(model);
    if (r.ok()) {
        m_host.reloadSettings();
        showCurrentValues();
    } else if (r.status == TLSettingsTransfer::Status::WriteFailed) {
        // Failures other than a write failure show nothing.
        m_host.showTip(tr("Failed to save the configuration"), true);
    }
}

void TLSystemConfigureDlg::on_btnDiagnose_clicked() {
    // The host shows the diagnose dialog modally over this one.
    m_host.openDiagnose(this);
}
