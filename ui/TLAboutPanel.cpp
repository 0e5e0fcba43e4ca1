#include "ui/TLAboutPanel.h"

#include <QDesktopServices>
#include <QLabel>
#include <QUrl>
#include <QVBoxLayout>

TLAboutPanel::TLAboutPanel(ITLPageHost* host, QWidget* parent) : TLPanel(host, parent) {
    auto label = [](QWidget* parent, const char* name, const QRect& geometry) {
        auto* l = new QLabel(parent);
        l->setObjectName(QLatin1String(name));
        if (geometry.isValid())
            l->setGeometry(geometry);
        return l;
    };
    m_background = new QWidget(this);
    m_background->setObjectName(QStringLiteral("widgetAboutBG"));
    m_background->setGeometry(0, 0, 700, 500);
    m_background->setAttribute(Qt::WA_StyledBackground);
    m_banner = label(this, "banner", QRect(80, 0, 540, 210));
    m_help = label(this, "labHelp", QRect(310, 10, 361, 20));
    m_help->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_help->setTextFormat(Qt::RichText);
    m_help->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    m_help->setOpenExternalLinks(false);
    connect(m_help, &QLabel::linkActivated, this,
            [](const QString& link) { QDesktopServices::openUrl(QUrl(link)); });

    m_layoutWidget = new QWidget(this);
    m_layoutWidget->setObjectName(QStringLiteral("verticalLayoutWidget"));
    m_layoutWidget->setGeometry(140, 320, 404, 85);
    auto* layout = new QVBoxLayout(m_layoutWidget);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    m_version = label(m_layoutWidget, "version", QRect());
    m_company = label(m_layoutWidget, "company", QRect());
    m_copyright = label(m_layoutWidget, "copyright", QRect());
    for (QLabel* l : {m_version, m_company, m_copyright}) {
        l->setAlignment(Qt::AlignCenter);
        layout->addWidget(l);
    }

    m_disconnected = new QWidget(this);
    m_disconnected->setObjectName(QStringLiteral("widgetDisconnected"));
    m_disconnected->setGeometry(130, 50, 440, 321);
    m_connMsg = label(m_disconnected, "connMsg", QRect(0, 270, 441, 41));
    m_connMsg->setAlignment(Qt::AlignCenter);

    retranslate();
    setConnected(false);
}

QString TLAboutPanel::supportAddress(qint32 language) {
    return language == 1 ? QStringLiteral("https://support.talvo.example/zh-cn/")
                         : QStringLiteral("https://support.talvo.example/en/");
}

void TLAboutPanel::setLanguage(qint32 language) {
    m_language = language;
    retranslate();
}

void TLAboutPanel::setConnected(bool connected) {
    for (QWidget* w : {static_cast<QWidget*>(m_banner), static_cast<QWidget*>(m_layoutWidget)})
        w->setVisible(connected);
    m_disconnected->setVisible(!connected);
}

void TLAboutPanel::retranslate() {
    m_version->setText(tr("Version") + QStringLiteral(": %1.%2.%3.%4").arg(3).arg(0).arg(4).arg(24));
    m_company->setText(tr("Company") + QStringLiteral(": %1").arg(QStringLiteral("TALVO")));
    m_copyright->setText(tr("Copyright © 2019-2026 TALVO. All rights reserved."));
    m_help->setText(QStringLiteral("<a style='color:#1080F0;text-decoration:none' href=%1>%2</a>")
                        .arg(supportAddress(m_language), tr("TALVO Driver User Support")));
    m_connMsg->setText(tr("Please connect your tablet. "));
}
