#pragma once

#include "ui/BarBtnFlag.h"

#include <QDialog>

class QFrame;
class TLTitleBar;

// The frame of the program's dialogs: a frameless, translucent window holding a white inner frame
// ("frameWindow", 10 pixels in, with a soft shadow) whose top is a title bar with a close button.
// The close button rejects. The dialog is centred over its parent when the parent is visible.
class TLFramedDialog : public QDialog {
    Q_OBJECT

public:
    TLFramedDialog(QWidget* parent, int frameWidth, int frameHeight);

    QFrame* frameWindow() const { return m_frame; }
    TLTitleBar* titleBar() const { return m_title; }
    void setTitle(const QString& title);
    // Whether a compositor draws the shadow around the frame; without one the margin is painted.
    // The window sets it once at start.
    static void setTranslucentMargins(bool translucent);

public slots:
    void slot_title_buttonClick(BarBtnFlag flag);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QFrame* m_frame;
    TLTitleBar* m_title;
};
