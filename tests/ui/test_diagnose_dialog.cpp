// The diagnose dialog on a manager with a fake tablet: readouts, diagnose mode while it lives, no old
// packets on reopening, and the recording as an emulator script.
#include "core/TLApplicationManager.h"
#include "ui/TLDiagnoseDlg.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <mutex>

namespace {

// The test drives the tablet by hand: open fills a fixed context, and deliver feeds a report to
// the registered callback on the caller's thread. The mutex is shared with set and clear, so no
// callback runs once clearDataCallback has returned.
class FakeTablet : public ITLTablet {
public:
    bool open(const std::string& path) override {
        m_context.devicePath = QString::fromStdString(path);
        // The dialog shows this model as "KL640" and the product id as "000B".
        m_context.model = QStringLiteral("KL640-Wireless");
        m_context.productId = 0x000B;
        m_context.string23 = QStringLiteral("HW KL640W R1");
        m_context.maxX = 1000;
        m_context.maxY = 1000;
        m_context.keyCount = 4;
        m_context.dialKeyCount = 1;
        m_context.coordBytes = 2;
        return true;
    }
    void close() override {}
    bool setDataCallback(TLTabletDataCallback callback) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_callback = std::move(callback);
        return true;
    }
    void clearDataCallback() override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_callback = nullptr;
    }
    const TLTabletContext& context() const override { return m_context; }
    void deliver(std::vector<uint8_t> report) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_callback)
            m_callback(report);
    }

private:
    TLTabletContext m_context;
    std::mutex m_mutex;
    TLTabletDataCallback m_callback;
};

// Builds a 13-byte pen report with x, y and pressure little-endian after the status byte. For
// example, pen(0xA0, 500, 600, 0) gives 09 41 a0 f4 01 58 02 00 00 00 00 00 00.
std::vector<uint8_t> pen(uint8_t status, uint16_t x, uint16_t y, uint16_t pressure) {
    return {9,
            0x41,
            status,
            uint8_t(x),
            uint8_t(x >> 8),
            uint8_t(y),
            uint8_t(y >> 8),
            uint8_t(pressure),
            uint8_t(pressure >> 8),
            0,
            0,
            0,
            0};
}
// The mask holds one bit per key, as the tests' calls show: kind 1 with mask 0x04 is hard key 3.
std::vector<uint8_t> keys(uint8_t kind, bool pressed, uint8_t mask) {
    return {9, 0x42, kind, uint8_t(pressed ? 1 : 0), mask, 0, 0, 0, 0, 0, 0, 0, 0};
}

struct Rig {
    std::shared_ptr<FakeTablet> tablet;
    std::unique_ptr<TLApplicationManager> manager;
    Rig() {
        TLApplicationManagerServices s;
        s.searchTablets = [] {
            TLTabletContext c;
            c.devicePath = QStringLiteral("fake");
            return QList<TLTabletContext>{c};
        };
        // The lambda stores each tablet it makes in this Rig, so the test can deliver reports to
        // the tablet the manager opened. Because it captures this, the Rig must stay where it was
        // built.
        s.makeTablet = [this] {
            tablet = std::make_shared<FakeTablet>();
            return tablet;
        };
        s.makeListener = [] { return ITLUsbListenerPtr(); };
        manager = std::make_unique<TLApplicationManager>(std::move(s));
        TLDeviceConfig c;
        // Hard keys and dials are enabled, which are the packet kinds the readout test sends.
        c.tablet.enableFlags = TLEnableHardKeys | TLEnableDials;
        c.mapping.desktopSize = QSize(1000, 1000);
        c.mapping.monitorRect = c.mapping.screenRect = QRect(0, 0, 1000, 1000);
        c.mapping.workRect = QRect(0, 0, 100, 100);
        manager->setConfiguration(c);
        manager->initialize();
        manager->startWorker();
    }
};

QString text(const TLDiagnoseDlg& dlg, const char* name) {
    return dlg.valueLabel(name)->text();
}

// qWait processes events while it waits, so queued readout updates reach the dialog. The predicate
// is checked once more after the timeout, so a late success still counts.
template <typename Pred>
bool waitUntil(Pred pred, int timeoutMs = 5000) {
    QElapsedTimer t;
    t.start();
    while (!pred() && t.elapsed() < timeoutMs)
        QTest::qWait(5);
    return pred();
}

} // namespace

TEST(DiagnoseDialog, ReadoutTexts) {
    const struct {
        const char *type, *version, *kernel, *arch, *expected;
    } os[] = {
        {"debian", "12", "6.1.0-18-amd64", "x86_64", "Debian 12 6.1.0-18-amd64  x86_64"},
        {"osx", "14.2", "23.2.0", "arm64", "macOS 14.2 23.2.0  arm64"},
        {"windows", "10", "10.0.22631", "x86_64", "Windows 11 10.0.22631  x86_64"},
        {"windows", "10", "10.0.19045", "x86_64", "Windows 10 10.0.19045  x86_64"},
    };
    // The Windows name follows the kernel build, not the version string: version 10 is shown as
    // Windows 11 for build 22631 and as Windows 10 for build 19045.
    for (const auto& c : os)
        EXPECT_EQ(TLDiagnoseDlg::osText(c.type, c.version, c.kernel, c.arch),
                  QString::fromLatin1(c.expected));

    // The pen text uses fixed-width columns. B is 0, 1 or 2 depending on the two flags.
    EXPECT_EQ(TLDiagnoseDlg::penText(1000, 2000, 0, false, false),
              QStringLiteral("X: 1000        Y: 2000        P: 0       B: 0  "));
    EXPECT_EQ(TLDiagnoseDlg::penText(7, 8, 8191, true, false),
              QStringLiteral("X: 7           Y: 8           P: 8191    B: 1  "));
    EXPECT_EQ(TLDiagnoseDlg::penText(7, 8, 9, true, true).right(4), QStringLiteral(" 2  "));
    EXPECT_EQ(TLDiagnoseDlg::dialText(2, 1), QStringLiteral("ID:2 D:Left"));
    EXPECT_EQ(TLDiagnoseDlg::dialText(1, 0), QStringLiteral("ID:1 D:Center"));
    EXPECT_EQ(TLDiagnoseDlg::rawLine({9, 0x41, 0xA0, 0}), QStringLiteral("raw 09 41 a0 00"));
}

// Readouts show the last packet of each kind; diagnose mode lives as long as the dialog; a new
// dialog starts from nothing, whatever came while none was open.
TEST(DiagnoseDialog, ShowsTheLastPacketOfEachKindAndNothingOld) {
    Rig rig;
    {
        TLDiagnoseDlg dlg(rig.manager.get());
        // Constructing the dialog turns diagnose mode on; leaving the scope turns it off again.
        EXPECT_TRUE(rig.manager->diagnoseEnabled());
        EXPECT_EQ(text(dlg, "labelModel"), QStringLiteral("KL640"));
        EXPECT_EQ(text(dlg, "labelFWVer"), QStringLiteral("HW KL640W R1"));
        EXPECT_EQ(text(dlg, "labelDetail"), QStringLiteral("000B"));
        EXPECT_EQ(text(dlg, "labelKey"), QStringLiteral("0"));
        // 300 pen reports plus the key, dial and final pen report make 303, which is the expected
        // "303 reports/s".
        for (int i = 1; i <= 300; ++i)
            rig.tablet->deliver(pen(0xA1, uint16_t(i), 20, 30));
        rig.tablet->deliver(keys(1, true, 0x04)); // hard key 3
        rig.tablet->deliver(keys(3, true, 0x02)); // dial 1 one way
        rig.tablet->deliver(pen(0xA0, 500, 600, 0));
        ASSERT_TRUE(waitUntil([&] { return text(dlg, "labelPen").startsWith(QStringLiteral("X: 500 ")); }));
        EXPECT_EQ(text(dlg, "labelKey"), QStringLiteral("3"));
        EXPECT_TRUE(text(dlg, "labelDial").startsWith(QStringLiteral("ID:1 D:")));
        // The raw readout is rawLine without its "raw " prefix, which mid(4) strips.
        EXPECT_EQ(text(dlg, "labelRaw"), TLDiagnoseDlg::rawLine(pen(0xA0, 500, 600, 0)).mid(4));
        EXPECT_EQ(text(dlg, "labelRate"), QStringLiteral("303 reports/s"));
        EXPECT_EQ(text(dlg, "labelDropped"), QStringLiteral("0"));
        QDir().mkpath(QStringLiteral(TL_TEST_BIN_DIR "/../screenshots"));
        dlg.grab().save(QStringLiteral(TL_TEST_BIN_DIR "/../screenshots/diagnose.png"));
        rig.tablet->deliver(keys(1, false, 0));
        ASSERT_TRUE(waitUntil([&] { return text(dlg, "labelKey") == QLatin1String("0"); }));
        // The rate falls back to 0 once no reports have arrived for a while.
        EXPECT_TRUE(waitUntil([&] { return text(dlg, "labelRate") == QLatin1String("0 reports/s"); }));
    }
    EXPECT_FALSE(rig.manager->diagnoseEnabled());
    // This key press arrives while no dialog is open. The new dialog must still show key 0, and
    // the entry queue must be empty.
    rig.tablet->deliver(keys(1, true, 0x01));
    QTest::qWait(100);
    TLDiagnoseDlg again(rig.manager.get());
    QTest::qWait(100);
    EXPECT_EQ(text(again, "labelKey"), QStringLiteral("0"));
    EXPECT_TRUE(rig.manager->takeDiagnoseEntries().empty());
}

// The recording is an emulator script: the reports as "raw" lines with the time between them.
TEST(DiagnoseDialog, RecordsReportsAsAnEmulatorScript) {
    Rig rig;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rec.txt"));
    TLDiagnoseDlg dlg(rig.manager.get());
    // The chooser stands in for the file dialog and must be called with the diagnose dialog as
    // parent.
    dlg.setRecordFileChooser([&](QWidget* parent) {
        EXPECT_EQ(parent, &dlg);
        return path;
    });
    rig.tablet->deliver(pen(0xA0, 1, 1, 0)); // before the recording
    ASSERT_TRUE(waitUntil([&] { return text(dlg, "labelPen").startsWith(QStringLiteral("X: 1 ")); }));
    // This report is still queued when recording starts and must not appear in the file; only the
    // four reports sent afterwards count.
    rig.tablet->deliver(pen(0xA0, 2, 2, 0)); // queued, not yet shown when recording starts
    QTest::qWait(50);
    dlg.findChild<QPushButton*>(QStringLiteral("btnRecord"))->click();
    ASSERT_TRUE(dlg.isRecording());
    const std::vector<std::vector<uint8_t>> sent = {pen(0xA1, 10, 20, 300), keys(1, true, 0x02),
                                                    keys(1, false, 0), pen(0xC0, 10, 20, 0)};
    for (const auto& r : sent) {
        rig.tablet->deliver(r);
        // A gap of about 30 ms between reports gives three wait lines whose sum is checked to be
        // at least 60.
        QTest::qWait(30);
    }
    ASSERT_TRUE(waitUntil([&] { return dlg.recordedReports() == qint64(sent.size()); }));
    dlg.findChild<QPushButton*>(QStringLiteral("btnRecord"))->click();
    EXPECT_FALSE(dlg.isRecording());

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList raw;
    int waits = 0, waited = 0;
    // Each line must be a raw report, a wait or a comment starting with '#'. The waits are counted
    // and their milliseconds summed.
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1String("raw ")))
            raw << line;
        else if (line.startsWith(QLatin1String("wait "))) {
            ++waits;
            waited += line.mid(5).toInt();
        } else {
            EXPECT_TRUE(line.startsWith(QLatin1Char('#'))) << line.toStdString();
        }
    }
    QStringList expected;
    for (const auto& r : sent)
        expected << TLDiagnoseDlg::rawLine(r);
    EXPECT_EQ(raw, expected);
    // There are three waits, one between each consecutive pair of the four reports and none before
    // the first.
    EXPECT_EQ(waits, 3);
    EXPECT_GE(waited, 60);
}
