// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

#include <memory>

class QSettings;

// Integer as stored in the settings: decimal, or hexadecimal after "0x"/"0X"; anything else
// (empty, junk, out of range) gives the fallback.
int ParseSettingsInt(const QString &text, int fallback);
// Any number other than 0 is true; text that is not a number gives the fallback.
bool ParseSettingsFlag(const QString &text, bool fallback);

// The per-user key-value store that stands in for the registry key of the original program:
// an INI file whose values are all strings (raw bytes excepted). Keys are registry-like paths
// below the base key "1.6", e.g. "View/KT_Quillet_MF/Left".
class SettingsStore {
public:
    // $XDG_CONFIG_HOME/Velmora Software/Notarion.ini, reading falls back to the machine-wide
    // /etc/xdg/Velmora Software/Notarion.ini.
    SettingsStore();
    explicit SettingsStore(const QString &iniPath);
    ~SettingsStore();
    SettingsStore(const SettingsStore &) = delete;
    SettingsStore &operator=(const SettingsStore &) = delete;

    int readInt(const QString &key, int fallback) const;
    bool readFlag(const QString &key, bool fallback) const;
    QString readString(const QString &key, const QString &fallback = {}) const;
    QByteArray readBytes(const QString &key) const;
    bool contains(const QString &key) const;

    void writeInt(const QString &key, int value);   // decimal text
    void writeFlag(const QString &key, bool value); // "1" or "0"
    void writeString(const QString &key, const QString &value);
    void writeBytes(const QString &key, const QByteArray &value);

    // Where a program is installed (group AppPaths, e.g. "MODRZYK.EXE"); the name is matched
    // without regard to case, as registry names are.
    QString appPath(const QString &programName) const;
    void setAppPath(const QString &programName, const QString &path);

    // Writes the changes made through this store into the file, merged with what is there now;
    // false when the file could not be written whole (it then keeps its previous content).
    bool sync();
    QString fileName() const;

    // Removes the staging folders a copy of the program killed in the middle of sync() left
    // beside the file; returns how many went. Folders younger than a minute may still be in use.
    int removeLeftStaging();

private:
    QVariant stored(const QString &fullKey) const; // a pending change first, else the file

    // Reads only: changes wait in m_pending, so that the file is written by the checked writer
    // and never by QSettings' own write, which does not notice a failed flush.
    std::unique_ptr<QSettings> m_settings;
    QMap<QString, QVariant> m_pending;
};
