/*
 * Turns on the manager's diagnose mode while the dialog exists and turns it off in the destructor.
 * Each diagnoseDataChanged drains the queued entries. The last packet of each kind fills its
 * readout, the timestamps of the last second give the report rate, and while a file is open each
 * raw report is written to it with "wait" lines between. A single-shot idle timer resets the rate
 * to zero when data stops. Recording asks m_chooser for a path, flushes older entries first,
 * writes a header and ends in stopRecording.
 */
#include "ui/TLDiagnoseDlg.h"

#include "config/TLModelTable.h"
#include "core/TLApplicationManager.h"
#include "ui/TLTitleBar.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSysInfo>
#include <QTextStream>

namespace {

// Just over the 1-second rate window, so the last rate stays shown until it would have expired
// anyway.
constexpr int kIdleMs = 1100;

const char* const kStyle = "QLabel{color:rgb(50,50,50);}"
                           "#labelTitle1{font-weight:bold;}";

// Pads with spaces to width and never truncates, so a longer value widens its field.
QString padded(const QString& text, int width) {
    return text.leftJustified(width, QLatin1Char(' '));
}

} // namespace

TLDiagnoseDlg::TLDiagnoseDlg(TLApplicationManager* manager, QWidget* parent)
    : TLFramedDialog(parent, 660, 580), m_manager(manager) {
    setObjectName(QStringLiteral("TLDiagnoseDlg"));
    setStyleSheet(QLatin1String(kStyle));
    QFrame* frame = frameWindow();

    m_labelTitle1 = new QLabel(frame);
    m_labelTitle1->setObjectName(QStringLiteral("labelTitle1"));
    m_labelTitle1->setGeometry(20, 40, 381, 21);
    m_groupBox = new QGroupBox(frame);
    m_groupBox->setObjectName(QStringLiteral("groupBox"));
    m_groupBox->setGeometry(20, 70, 621, 451);

    // Fixed pitch, so the padded readouts keep their place while the numbers change.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (!QFontInfo(fixed).fixedPitch()) {
        fixed.setFamily(QStringLiteral("monospace"));
        fixed.setStyleHint(QFont::TypeWriter);
        fixed.setFixedPitch(true);
    }
    fixed.setPixelSize(13); // the widest readout (pen) fits its 400 pixels
    // Each call appends the name label to m_names in row order, which retranslate pairs with its
    // list of translated names; values use the fixed font and can be selected for copying.
    auto row = [&](const char* name, const char* value, int y) {
        auto* n = new QLabel(m_groupBox);
        n->setObjectName(QLatin1String(name));
        n->setGeometry(20, y, 181, 21);
        m_names.append(n);
        auto* v = new QLabel(m_groupBox);
        v->setObjectName(QLatin1String(value));
        v->setGeometry(210, y, 400, 21);
        v->setFont(fixed);
        v->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return v;
    };
    m_labelOS = row("label_8", "labelOS", 10);
    m_labelModel = row("label_2", "labelModel", 50);
    m_labelFWVer = row("label_3", "labelFWVer", 90);
    m_labelDetail = row("label_9", "labelDetail", 130);
    m_labelPen = row("label_4", "labelPen", 190);
    m_labelKey = row("label_5", "labelKey", 230);
    m_labelDial = row("label_6", "labelDial", 270);
    m_labelTouch = row("label_7", "labelTouch", 310);
    m_labelRate = row("label_10", "labelRate", 350);
    m_labelDropped = row("label_11", "labelDropped", 380);
    m_labelRaw = row("label_12", "labelRaw", 410);
    // The raw readout gets 5 pixels more than the other values.
    m_labelRaw->setGeometry(210, 410, 405, 21);

    m_btnRecord = new QPushButton(frame);
    m_btnRecord->setObjectName(QStringLiteral("btnRecord"));
    m_btnRecord->setGeometry(20, 540, 120, 23);
    m_labelRecord = new QLabel(frame);
    m_labelRecord->setObjectName(QStringLiteral("labelRecord"));
    m_labelRecord->setGeometry(150, 540, 380, 23);
    m_btnClose = new QPushButton(frame);
    m_btnClose->setObjectName(QStringLiteral("btnClose"));
    m_btnClose->setGeometry(540, 540, 75, 23);

    // Computed once, since the system does not change while the dialog is open.
    m_labelOS->setText(osText(QSysInfo::productType(), QSysInfo::productVersion(), QSysInfo::kernelVersion(),
                              QSysInfo::currentCpuArchitecture()));
    m_labelPen->setText(QStringLiteral("X:              Y:              P:         B:"));
    m_labelKey->setText(QStringLiteral("0"));
    m_labelDial->setText(QStringLiteral("0"));
    m_labelTouch->setText(QStringLiteral("0"));
    m_labelRate->setText(QStringLiteral("0"));
    m_labelDropped->setText(QStringLiteral("0"));

    connect(m_btnClose, &QPushButton::clicked, this, &TLDiagnoseDlg::on_btnClose_clicked);
    connect(m_btnRecord, &QPushButton::clicked, this, &TLDiagnoseDlg::on_btnRecord_clicked);
    m_idle.setSingleShot(true);
    m_idle.setInterval(kIdleMs);
    // With no batch for kIdleMs the rate drops to 0 instead of freezing at its last value.
    connect(&m_idle, &QTimer::timeout, this, [this] {
        m_recent.clear();
        updateRate();
    });

    // startRecording asks this for the file; an empty path cancels the recording.
    m_chooser = [](QWidget* parent) {
        return QFileDialog::getSaveFileName(parent, tr("Record"), QStringLiteral("tablet-recording.txt"),
                                            tr("Tablet emulator scripts (*.txt)"));
    };

    if (m_manager) {
        connect(m_manager, &TLApplicationManager::diagnoseDataChanged, this,
                &TLDiagnoseDlg::slot_diagnoseDataChanged);
        m_manager->setDiagnoseEnabled(true);
        // Without a current tablet the model, firmware and detail readouts stay empty and the
        // header says "no tablet".
        if (const ITLTabletPtr tablet = m_manager->currentTablet()) {
            const TLTabletContext context = tablet->context();
            m_modelName = context.model;
            m_productId = context.productId;
            m_firmware = context.string23;
            // The model table's display name (a model sold under a longer name shows the short one).
            m_labelModel->setText(TLModelTable::instance().deviceNameOf(context.model));
            m_labelFWVer->setText(context.string23);
            // The product id as four uppercase hex digits: 0x1a2 shows "01A2".
            m_labelDetail->setText(
                QStringLiteral("%1").arg(context.productId, 4, 16, QLatin1Char('0')).toUpper());
        }
    }
    // Recording needs the manager's data, so the button is enabled only with one.
    m_btnRecord->setEnabled(m_manager != nullptr);
    retranslate();
}

TLDiagnoseDlg::~TLDiagnoseDlg() {
    // The file is closed before diagnose mode is switched off.
    stopRecording();
    if (m_manager)
        m_manager->setDiagnoseEnabled(false);
}

void TLDiagnoseDlg::retranslate() {
    setTitle(tr("Diagnose"));
    m_labelTitle1->setText(tr("Device Infomation"));
    const QStringList names = {
        tr("OS"),   tr("Model"), tr("Firmware Version"), tr("Detail"),          tr("Pen"),        tr("Key"),
        tr("Dial"), tr("Touch"), tr("Report rate"),      tr("Dropped reports"), tr("Last report")};
    // Names pair with the labels by index, and extra entries on either side are ignored.
    for (int i = 0; i < m_names.size() && i < names.size(); ++i)
        m_names.at(i)->setText(names.at(i));
    // The button text follows the recording state, so each click re-runs retranslate.
    m_btnRecord->setText(isRecording() ? tr("Stop recording") : tr("Record"));
    m_btnClose->setText(tr("Close"));
}

QLabel* TLDiagnoseDlg::valueLabel(const char* objectName) const {
    return findChild<QLabel*>(QLatin1String(objectName));
}

QString TLDiagnoseDlg::osText(const QString& productType, const QString& productVersion,
                              const QString& kernelVersion, const QString& architecture) {
    QString type = productType;
    // "osx" becomes "macOS"; any other type only gets a capital first letter, "windows" becoming
    // "Windows".
    if (type.compare(QLatin1String("osx"), Qt::CaseInsensitive) == 0)
        type = QStringLiteral("macOS");
    else if (!type.isEmpty())
        type[0] = type.at(0).toUpper();
    QString version = productVersion;
    const QStringList parts = kernelVersion.split(QLatin1Char('.'));
    // A version "10" with a kernel build above 21999 is shown as 11: kernel "10.0.22631" gives
    // "Windows 11 10.0.22631  x86_64".
    if (parts.size() == 3 && productVersion == QLatin1String("10") && parts.at(2).toInt() > 21999)
        version = QStringLiteral("11");
    return QStringLiteral("%1 %2 %3  %4").arg(type, version, kernelVersion, architecture);
}

QString TLDiagnoseDlg::penText(int x, int y, int pressure, bool button1, bool button2) {
    // Button 2 wins when both are down; otherwise 1 or 0.
    const QString b = button2 ? QStringLiteral("2") : QString::number(button1 ? 1 : 0);
    // Each value gets a leading space and is padded: x = 1234 in a width of 12 is " 1234" and
    // seven spaces.
    auto field = [](const QString& v, int width) { return padded(QStringLiteral(" %1").arg(v), width); };
    return QStringLiteral("X:%1 Y:%2 P:%3 B:%4")
        .arg(field(QString::number(x), 12), field(QString::number(y), 12),
             field(QString::number(pressure), 8), field(b, 4));
}

QString TLDiagnoseDlg::dialText(int dial, quint32 direction) {
    QString d;
    // Direction 1 is left, 2 is right, and any other value counts as centre.
    switch (direction) {
    case 1:
        d = tr("Left");
        break;
    case 2:
        d = tr("Right");
        break;
    default:
        d = tr("Center");
        break;
    }
    return QStringLiteral("ID:%1 D:%2").arg(dial).arg(d);
}

QString TLDiagnoseDlg::rawLine(const std::vector<uint8_t>& report) {
    // Each byte becomes a space and two hex digits: {0x02, 0xA0} gives "raw 02 a0".
    QString out = QStringLiteral("raw");
    for (uint8_t b : report)
        out += QStringLiteral(" %1").arg(b, 2, 16, QLatin1Char('0'));
    return out;
}

void TLDiagnoseDlg::show(const TLDataPacket& packet) {
    switch (packet.type) {
    case TLDataPacket::Pen: {
        // The cast relies on the type tag matching the packet's real class.
        const auto& p = static_cast<const TLPenDataPacket&>(packet);
        m_labelPen->setText(penText(p.x, p.y, p.pressure, p.button1, p.button2));
        break;
    }
    case TLDataPacket::Key: {
        const auto& k = static_cast<const TLKeyDataPacket&>(packet);
        // A released key shows 0 instead of its number.
        m_labelKey->setText(QString::number(k.pressed ? k.key : 0));
        break;
    }
    case TLDataPacket::Dial: {
        const auto& d = static_cast<const TLDialDataPacket&>(packet);
        m_labelDial->setText(dialText(d.dial, d.direction));
        break;
    }
    case TLDataPacket::Touch:
        m_labelTouch->setText(QString::number(static_cast<const TLTouchDataPacket&>(packet).gesture));
        break;
    default:
        break;
    }
}

void TLDiagnoseDlg::slot_diagnoseDataChanged() {
    if (!m_manager)
        return;
    uint64_t dropped = 0;
    const std::vector<TLDiagnoseEntry> entries = m_manager->takeDiagnoseEntries(&dropped);
    if (entries.empty())
        return;
    // Only the last packet of each kind is shown.
    const TLDataPacket* last[4] = {};
    // Bound even when no file is open; it only writes while recording.
    QTextStream out(&m_record);
    for (const TLDiagnoseEntry& e : entries) {
        if (e.packet && e.packet->type >= 0 && e.packet->type < 4)
            last[e.packet->type] = e.packet.get();
        m_recent.push_back(e.timeMs);
        if (isRecording() && !e.report.empty()) {
            // The gap since the previous recorded report, as in 1000 then 1008 giving "wait 8"; an
            // equal or earlier time writes no wait and leaves the mark unchanged.
            if (m_lastRecordedMs >= 0 && e.timeMs > m_lastRecordedMs)
                out << "wait " << (e.timeMs - m_lastRecordedMs) << '\n';
            if (m_lastRecordedMs < 0 || e.timeMs > m_lastRecordedMs)
                m_lastRecordedMs = e.timeMs;
            out << rawLine(e.report) << '\n';
            ++m_recorded;
        }
    }
    // Shown in type order, not in arrival order.
    for (const TLDataPacket* p : last) {
        if (p)
            show(*p);
    }
    // mid(4) drops the "raw " prefix, leaving only the bytes of the newest report.
    m_labelRaw->setText(rawLine(entries.back().report).mid(4));
    const qint64 newest = entries.back().timeMs;
    // Only timestamps within 1000 ms of the newest stay: with the newest at 5000, those up to 4000
    // go, so the count is reports per second.
    while (!m_recent.empty() && m_recent.front() <= newest - 1000)
        m_recent.pop_front();
    updateRate();
    m_labelDropped->setText(QString::number(dropped));
    if (isRecording())
        m_labelRecord->setText(tr("Reports recorded: %1").arg(m_recorded));
    // Restarted on each batch, so the idle reset fires only after a quiet kIdleMs.
    m_idle.start();
}

void TLDiagnoseDlg::updateRate() {
    m_labelRate->setText(tr("%1 reports/s").arg(m_recent.size()));
}

void TLDiagnoseDlg::on_btnRecord_clicked() {
    if (isRecording())
        stopRecording();
    else
        startRecording();
    retranslate();
}

void TLDiagnoseDlg::startRecording() {
    // With no chooser or a cancelled dialog, nothing changes.
    const QString path = m_chooser ? m_chooser(this) : QString();
    if (path.isEmpty())
        return;
    // Packets from before the button was pressed do not belong to the recording.
    slot_diagnoseDataChanged();
    m_record.setFileName(path);
    // On failure the label shows the path, and the count and path from any earlier recording stay
    // untouched.
    if (!m_record.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        m_labelRecord->setText(tr("Cannot write %1").arg(path));
        return;
    }
    m_recordPath = path;
    m_recorded = 0;
    // -1 marks that nothing is recorded yet, so the first report gets no wait line.
    m_lastRecordedMs = -1;
    QTextStream out(&m_record);
    // Two '#' header lines name the tablet and firmware and give a replay command line that uses
    // the file's name.
    out << "# TLTablet recording of " << (m_modelName.isEmpty() ? QStringLiteral("no tablet") : m_modelName)
        << QStringLiteral(" (product id 0x%1)").arg(m_productId, 4, 16, QLatin1Char('0')) << ", firmware "
        << m_firmware << ", " << QDateTime::currentDateTimeUtc().toString(Qt::ISODate) << '\n'
        << "# Replay: tlemulator --model " << (m_modelName.isEmpty() ? QStringLiteral("MODEL") : m_modelName)
        << " --script " << QFileInfo(path).fileName() << '\n';
    m_labelRecord->setText(tr("Recording to %1").arg(path));
}

void TLDiagnoseDlg::stopRecording() {
    // Does nothing unless a file is open, so the destructor can call it unconditionally.
    if (!m_record.isOpen())
        return;
    m_record.close();
    m_labelRecord->setText(tr("Reports recorded: %1, in %2").arg(m_recorded).arg(m_recordPath));
}

void TLDiagnoseDlg::on_btnClose_clicked() {
    close();
}
