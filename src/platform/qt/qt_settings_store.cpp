#include "platform/qt/qt_settings_store.h"

#include <QSettings>
#include <QStandardPaths>

// First form: plain QSettings INI files, one per application.
namespace {
QString file_for(const QString& folder, const std::string& app) {
    return folder + "/" + QString::fromStdString(app).toCaseFolded() + ".ini";
}
QString key_for(const std::string& section, const std::string& key) {
    return QString::fromStdString(section).toCaseFolded() + "/" +
           QString::fromUtf8(QString::fromStdString(key).toCaseFolded().toUtf8().toHex());
}
}  // namespace

QtSettingsStore::QtSettingsStore()
    : folder_(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/snake-game") {}

QtSettingsStore::QtSettingsStore(const QString& folder) : folder_(folder) {}

std::string QtSettingsStore::read(const std::string& app, const std::string& section, const std::string& key) {
    QSettings s(file_for(folder_, app), QSettings::IniFormat);
    return s.value(key_for(section, key)).toString().toStdString();
}

void QtSettingsStore::write(const std::vector<SettingWrite>& values) {
    if (values.empty()) return;
    QSettings s(file_for(folder_, values.front().app), QSettings::IniFormat);
    for (const auto& v : values) s.setValue(key_for(v.section, v.key), QString::fromStdString(v.value));
    s.sync();
    if (s.status() != QSettings::NoError) throw StoreError("The score table could not be written.");
}
