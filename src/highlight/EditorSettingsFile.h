// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

#include "highlight/EditorSettings.h"

// The editor settings file shared by every running copy of the program. A copy writes it when
// its own settings changed since it last read or wrote the file, and then only what it changed,
// laid over what the file holds now: two copies confirming different options both keep theirs.
class EditorSettingsFile
{
public:
    enum class Read { Missing, Loaded, Damaged };

    explicit EditorSettingsFile(QString path);

    const QString &path() const { return m_path; }

    // Reads the file into settings (kept as they are unless Loaded); a file of another scheme
    // counts as damaged. What was read is the base later changes are measured from; a damaged
    // file is rewritten at the next write.
    Read read(EditorSettings &settings);
    bool changedSince(const EditorSettings &current) const;
    // Writes current's changes over the file's present content, under the file's lock. *merged
    // receives what was written; false with *error (Polish) when the file could not be written.
    bool write(const EditorSettings &current, EditorSettings *merged, QString *error = nullptr);

    // The three-way merge: the members (option bits, styles) mine changed from base, over theirs.
    static EditorSettings merge(const EditorSettings &base, const EditorSettings &mine,
                                const EditorSettings &theirs);

private:
    std::optional<EditorSettings> readFile(const QString &schemeName, bool *damaged) const;

    QString m_path;
    std::optional<EditorSettings> m_base; // none: the file must be written at the next write
};
