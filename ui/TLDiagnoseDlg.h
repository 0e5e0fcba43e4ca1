#pragma once

#include "ui/TLFramedDialog.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPoint>
#include <QTimer>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class TLApplicationManager;
class TLTitleBar;
struct TLDiagnoseEntry;
struct TLTabletContext;
class TLDataPacket;

// What the connected tablet is and what it sends: model, firmware and product id, the last pen, key,
// dial and touch packet, the report rate, the reports lost, the last raw report; and a recording of
// what the tablet did as a tablet emulator script. Diagnose mode is on while the dialog exists.
class TLDiagnoseDlg : public TLFramedDialog {
    Q_OBJECT

public:
    // manager may be null (no readouts). The dialog switches diagnose mode on at once and off when
    // it is destroyed.
    explicit TLDiagnoseDlg(TLApplicationManager* manager, QWidget* parent = nullptr);
    ~TLDiagnoseDlg() override;

    // Asks where a recording goes; an empty answer cancels. The default asks with a file dialog.
    void setRecordFileChooser(std::function<QString(QWidget* parent)> chooser) {
        m_chooser = std::move(chooser);
    }
    bool isRecording() const { return m_record.isOpen(); }
    qint64 recordedReports() const { return m_recorded; }

    // The operating system line: "%1 %2 %3  %4" with the product type (first letter upper-cased,
    // "osx" becoming "macOS"), product version, kernel version and CPU architecture.
    static QString osText(const QString& productType, const QString& productVersion,
                          const QString& kernelVersion, const QString& architecture);
    // The readout texts of one packet.
    static QString penText(int x, int y, int pressure, bool button1, bool button2);
    static QString dialText(int dial, quint32 direction);
    // One report as the emulator's "raw" command takes it.
    static QString rawLine(const std::vector<uint8_t>& report);

    QLabel* valueLabel(const char* objectName) const;

public slots:
    void slot_diagnoseDataChanged();
    void on_btnClose_clicked();
    void on_btnRecord_clicked();

private:
    void show(const TLDataPacket& packet);
    void startRecording();
    void stopRecording();
    void updateRate();
    void retranslate();

    TLApplicationManager* m_manager;
    std::function<QString(QWidget*)> m_chooser;
    QLabel* m_labelTitle1;
    QGroupBox* m_groupBox;
    QList<QLabel*> m_names;
    QLabel* m_labelOS;
    QLabel* m_labelModel;
    QLabel* m_labelFWVer;
    QLabel* m_labelDetail;
    QLabel* m_labelPen;
    QLabel* m_labelKey;
    QLabel* m_labelDial;
    QLabel* m_labelTouch;
    QLabel* m_labelRate;
    QLabel* m_labelDropped;
    QLabel* m_labelRaw;
    QLabel* m_labelRecord;
    QPushButton* m_btnRecord;
    QPushButton* m_btnClose;

    QString m_modelName;
    quint16 m_productId = 0;
    QString m_firmware;
    std::deque<qint64> m_recent; // arrival times of the last second's reports
    QTimer m_idle;               // the rate falls to 0 when nothing comes for a while
    QFile m_record;
    QString m_recordPath;
    qint64 m_recorded = 0;
    qint64 m_lastRecordedMs = -1;
};
