#pragma once

#include <QString>
#include <memory>

class QWidget;

// The file choosers and message boxes of the software settings dialog, behind one small interface
// so that tests can script them.
class ITLSettingsPrompt {
public:
    virtual ~ITLSettingsPrompt() = default;
    // Empty when the user chose nothing.
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& proposedName,
                                 const QString& filter) = 0;
    virtual QString openFileName(QWidget* parent, const QString& title, const QString& filter) = 0;
    virtual void information(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void warning(QWidget* parent, const QString& title, const QString& text) = 0;
    // A yes/no question with "no" as the default; true for yes.
    virtual bool confirm(QWidget* parent, const QString& title, const QString& text, const QString& yes,
                         const QString& no) = 0;
};

// File dialogs and message boxes of the toolkit.
std::shared_ptr<ITLSettingsPrompt> tlDialogSettingsPrompt();
