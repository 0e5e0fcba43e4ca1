#pragma once

#include "config/TLConfigHolders.h"
#include "config/TLDeviceConfig.h"
#include "config/TLScreenList.h"

#include <QByteArray>
#include <QIcon>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

// The configuration files: the common file "comm.xml", one model file per tablet model (shipped
// defaults beside the program and the user's own copies) and one file per application preset.
//
// Directories:
//   default directory      <program dir>/conf/default        shipped model files, read only
//   user root              <AppDataLocation>/conf             comm.xml
//   user model directory   <user root>/usr                    the user's model files
//   preset directory       <user root>/app                    one file per preset
// AppDataLocation follows the application's organisation and application names ("TALVO",
// "TLTablet"), which the program sets before anything here is used.
//
// Every file is written through QSaveFile: on success it holds exactly the new document, on any
// failure (no space, no permission, a crash half-way) the previous file stays as it was.
// Reading a file that is missing or does not parse leaves the target record unchanged.
class TLConfigFiles {
public:
    // The folder of the program's data (TLTablet.rcc, conf/default): the program's own folder in a
    // build tree, else the installed data folder found from the program's location.
    static QString programDataDir();
    static QString defaultConfigDir();
    static QString userConfigRoot();
    // These two create the user root, "usr" and "app" first when they are missing.
    static QString userModelDir();
    static QString presetDir();

    // Replace the default directory or the user root (tests, tools); an empty string restores the
    // standard place.
    static void setDefaultConfigDirOverride(const QString& dir);
    static void setUserConfigRootOverride(const QString& dir);

    // Where the loaders read the screen list from (the monitor list installs itself). Without a
    // source, loading leaves the monitor choice and the run-time screen fields as they are.
    static void setScreenListSource(std::shared_ptr<const ITLScreenListSource> source);
    // How loadAllPresets obtains a program's file icon (the program installs the system file icon
    // provider). Without a provider presets carry an empty icon.
    using IconProvider = std::function<QIcon(const QString& programPath)>;
    static void setIconProvider(IconProvider provider);

    // A name usable as a file name inside one directory: not empty, not "." or "..", and without
    // "/", "\\" or NUL.
    static bool isPlainFileName(const QString& name);
    // Replaces the file at path with data, all or nothing (see above). Symbolic links are written
    // through.
    static bool writeWholeFile(const QString& path, const QByteArray& data);

    // An empty path means the user root's "comm.xml".
    static bool readCommonSettings(TLCommonSettings& target, const QString& path = QString());
    static bool writeCommonSettings(const TLCommonSettings& settings, const QString& path = QString());
    static bool readModelFile(const QString& path, TLDeviceConfig& config);
    static bool writeModelFile(const TLDeviceConfig& config, const QString& path);
    static bool readPresetFile(const QString& path, TLAppPreset& preset);
    static bool writePresetFile(const TLAppPreset& preset, const QString& path);

    // The same formats from and to bytes (file readers and writers use these; so do the fuzzers).
    static bool parseCommonSettings(const QByteArray& data, TLCommonSettings& target);
    static bool parseModel(const QByteArray& data, TLDeviceConfig& config);
    static bool parsePreset(const QByteArray& data, TLAppPreset& preset);
    static QByteArray commonSettingsDocument(const TLCommonSettings& settings);
    static QByteArray modelDocument(const TLDeviceConfig& config);
    static QByteArray presetDocument(const TLAppPreset& preset);

    // Find the model file of a tablet model (base name compared without letter case) in the user
    // model directory or in the default directory, read it with the common settings into a fresh
    // record and assign that to config. False, with config unchanged, when no file reads.
    // The user's file gets its monitor re-identified by the stored monitor identity; a default
    // file of a pen display gets the first pen-display monitor.
    static bool loadUserConfig(const QString& model, TLDeviceConfig& config);
    static bool loadDefaultConfig(const QString& model, TLDeviceConfig& config);

    // Every preset file that reads and whose program still exists, in file name order.
    static QList<TLAppPresetPtr> loadAllPresets();
    // Removes every "*.xml" file of the preset directory.
    static void deleteAllPresetFiles();
    // Writes the current device configuration as the model file of model (the result) and every
    // preset of the preset list, then removes the preset files that belong to no listed preset.
    // False for an empty model name or one that is not a plain file name.
    static bool saveAllConfiguration(const QString& model);
};
