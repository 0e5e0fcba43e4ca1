#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTranslator>

// Installs the translation of the user interface and announces every switch so that windows can
// retranslate themselves. One instance per process: the first one constructed becomes the instance
// returned by instance() until it is destroyed.
class TLLanguage : public QObject {
    Q_OBJECT

public:
    explicit TLLanguage(QObject* parent = nullptr);
    ~TLLanguage() override;

    // The process-wide instance, or nullptr before start-up created it.
    static TLLanguage* instance();

    // Loads and installs the translation of a TLLanguageType code (unknown codes use English).
    // Emits languageChanged(type) and returns true on success. On failure (file missing, not a
    // translation file, nothing to install) the previously installed translation stays in place,
    // nothing is emitted and the result is false.
    bool setLanguage(qint32 type);

    // The TLLanguageType that matches the system locale.
    static qint32 systemDefaultLanguage();

    // Start-up choice: switches to the system default, then to the stored language of the common
    // settings when it differs (TLLanguageNone, 255, stands for the system default). Returns true when
    // the language wanted in the end is installed.
    bool applyStartupLanguage(qint32 storedLanguage);

    // The translation file name of a TLLanguageType code ("en.qm" for unknown codes).
    static QString fileNameOf(qint32 type);

    // The type of the last successful switch, -1 before the first one.
    qint32 currentLanguage() const { return m_current; }

    // Where the translation files are looked up; ":/res/lang/" unless overridden (tests).
    QString resourcePrefix() const { return m_prefix; }
    void setResourcePrefix(const QString& prefix);

signals:
    void languageChanged(qint32 type);

private:
    // Owned by the application; the pointer clears itself if the application goes first.
    QPointer<QTranslator> m_translator;
    QString m_prefix;
    qint32 m_current = -1;
};
