/*
 * Builds a fixed 140 × 56 navigation entry from two child labels, a 24-pixel icon and a 12-point
 * Arial text; the text can be changed and read later.
 */
#include "ui/TLNavItem.h"

#include <QLabel>
#include <QPixmap>

TLNavItem::TLNavItem(const QString& iconPath, const QString& text, QWidget* parent) : QWidget(parent) {
    setFixedSize(140, 56);
    // The item takes no mouse events, so clicks and hovers reach whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_icon = new QLabel(this);
    m_icon->setObjectName(QStringLiteral("icon"));
    m_icon->setGeometry(16, 16, 24, 24);
    m_icon->setPixmap(QPixmap(iconPath));
    m_icon->setScaledContents(true);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("text"));
    m_text->setGeometry(49, 8, 151, 41);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(12);
    font.setWeight(QFont::Normal);
    font.setKerning(true);
    font.setStyleStrategy(QFont::PreferAntialias);
    m_text->setFont(font);
    m_text->setText(text);
}

void TLNavItem::setText(const QString& text) {
    m_text->setText(text);
}
QString TLNavItem::text() const {
    return m_text->text();
}
