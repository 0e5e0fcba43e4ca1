#pragma once

#include <QWidget>

class QLabel;

// One entry of the main window's navigation list: an icon and a text.
class TLNavItem : public QWidget {
    Q_OBJECT

public:
    TLNavItem(const QString& iconPath, const QString& text, QWidget* parent = nullptr);
    void setText(const QString& text);
    QString text() const;
    QLabel* iconLabel() const { return m_icon; }

private:
    QLabel* m_icon;
    QLabel* m_text;
};
