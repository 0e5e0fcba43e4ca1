#pragma once

#include "ui/TLPanel.h"

class QLabel;
class QVBoxLayout;

// The about page: version, maker, copyright and the support link, or, without a tablet, the request
// to connect one.
class TLAboutPanel : public TLPanel {
    Q_OBJECT

public:
    explicit TLAboutPanel(ITLPageHost* host, QWidget* parent = nullptr);

    void setConnected(bool connected) override;
    void retranslate() override;
    // The support address for a language (TLLanguageType).
    static QString supportAddress(qint32 language);
    // The language whose support address the link shows.
    void setLanguage(qint32 language);

private:
    QWidget* m_background;
    QLabel* m_banner;
    QLabel* m_help;
    QWidget* m_layoutWidget;
    QLabel* m_version;
    QLabel* m_company;
    QLabel* m_copyright;
    QWidget* m_disconnected;
    QLabel* m_connMsg;
    qint32 m_language = 0;
};
