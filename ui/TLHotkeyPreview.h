#pragma once

#include "config/TLDeviceConfig.h"

#include <QTimer>
#include <QWidget>

class QToolBox;

// The window that lists every assignment while Tab is held on the hot-key page. It never takes the
// focus; while it is shown it holds the keyboard and the mouse, so the Tab release reaches it even
// when the pointer or the focus are elsewhere, and a mouse press anywhere closes it.
class TLHotkeyPreview : public QWidget {
    Q_OBJECT

public:
    enum Page { HardKeyPage = 0, SoftKeyPage = 1, DialPage = 2, TouchPage = 3 };

    explicit TLHotkeyPreview(QWidget* parent = nullptr);

    // Rebuilds the four pages from the record's tablet settings, makes page current and shows the
    // window without activating it.
    void showPreview(const TLDeviceConfig& config, int page);
    QToolBox* toolBox() const { return m_box; }
    // How often the pages were built (for tests: a held key builds them once).
    int builds() const { return m_builds; }
    // Whether the window system gave the keyboard to this window while it is shown: the focus may
    // then seem to leave the application (to this window) without the Tab release being lost.
    bool holdsKeyboard() const { return m_holdsKeyboard; }

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Tab reaches keyPressEvent here, never focus navigation.
    bool focusNextPrevChild(bool) override { return false; }

private:
    void rebuild(const TLDeviceConfig& config);
    void updateIcons(int current);

    QToolBox* m_box;
    int m_builds = 0;
    bool m_holdsKeyboard = false;
    QTimer m_hideSoon; // a release that a repeated press follows at once was the key repeating
};
