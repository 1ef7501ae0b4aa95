// SPDX-License-Identifier: GPL-3.0-or-later
#include "highlight/EditorSettingsFile.h"

#include <QDir>
#include <QFile>
#include <QLockFile>

#include "highlight/SettingsStream.h"
#include "platform/FileWriter.h"

namespace {

// Reads and writes the shared settings file with a three-way merge. read() keeps what it loaded as
// m_base, or the given settings when there is no file. write() takes the lock, reads the file
// again, lays the changes current made since m_base over what is on disk, writes the result and
// makes it the new base. Calling write() with no base writes the whole of current. Files over 16
// MiB count as damaged.
constexpr qint64 MaxSettingsSize = 16 * 1024 * 1024;

// Out keeps theirs unless mine moved away from base; then mine wins even if theirs changed too.
template <typename T>
void takeChange(T &out, const T &base, const T &mine)
{
    if (mine != base)
        out = mine;
}

} // namespace

EditorSettingsFile::EditorSettingsFile(QString path) : m_path(std::move(path)) {}

// damaged stays false only when the file is absent or reads correctly. Once the file exists,
// failing to open it, exceeding the cap, failing to parse or naming another scheme all leave it
// true.
std::optional<EditorSettings> EditorSettingsFile::readFile(const QString &schemeName, bool *damaged) const
{
    *damaged = false;
    QFile file(m_path);
    if (!file.exists())
        return std::nullopt;
    *damaged = true;
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Reading one byte past the cap detects an oversized file without reading all of it.
    const QByteArray data = file.read(MaxSettingsSize + 1);
    if (data.size() > MaxSettingsSize)
        return std::nullopt;
    std::optional<EditorSettings> loaded = SettingsStream::read(data);
    if (!loaded || loaded->schemeName != schemeName)
        return std::nullopt;
    *damaged = false;
    return loaded;
}

EditorSettingsFile::Read EditorSettingsFile::read(EditorSettings &settings)
{
    bool damaged = false;
    const std::optional<EditorSettings> loaded = readFile(settings.schemeName, &damaged);
    if (loaded) {
        settings = *loaded;
        m_base = loaded;
        return Read::Loaded;
    }
    // Clearing the base makes changedSince true and makes the next write replace the file with the
    // whole of current.
    if (damaged) {
        m_base.reset();
        return Read::Damaged;
    }
    // Without a file the given settings become the base, so changedSince stays false until they
    // are edited.
    m_base = settings;
    return Read::Missing;
}

bool EditorSettingsFile::changedSince(const EditorSettings &current) const
{
    return !m_base || *m_base != current;
}

bool EditorSettingsFile::write(const EditorSettings &current, EditorSettings *merged, QString *error)
{
    QLockFile lock(m_path + QStringLiteral(".lock"));
    // A stale time of 0 means the lock is never treated as stale. tryLock waits up to five seconds
    // for another copy to release it.
    lock.setStaleLockTime(0);
    if (!lock.tryLock(5000)) {
        if (error)
            *error = QStringLiteral("Nie można zapisać pliku \"%1\": jest zablokowany przez inną kopię programu.")
                         .arg(QDir::toNativeSeparators(m_path));
        return false;
    }
    bool damaged = false;
    const std::optional<EditorSettings> onDisk = readFile(current.schemeName, &damaged);
    // Without a sound base every setting counts as this copy's own.
    const EditorSettings result = onDisk && m_base ? merge(*m_base, current, *onDisk) : current;
    const QByteArray bytes = SettingsStream::write(result);
    // On failure m_base is left as it was, so a later write carries the same changes again. The
    // lock is released when lock goes out of scope.
    if (!FileWriter::writeBytes(m_path, bytes, FileWriter::Links::Refuse, error))
        return false;
    m_base = result;
    if (merged)
        *merged = result;
    return true;
}

EditorSettings EditorSettingsFile::merge(const EditorSettings &base, const EditorSettings &mine,
                                         const EditorSettings &theirs)
{
    // Also whole for any member added later without a line below.
    if (mine == base)
        return theirs;
    if (theirs == base)
        return mine;
    EditorSettings out = theirs;
    takeChange(out.sampleText, base.sampleText, mine.sampleText);
    takeChange(out.schemeName, base.schemeName, mine.schemeName);
    takeChange(out.wrapOverride, base.wrapOverride, mine.wrapOverride);
    // Option bits merge one by one. With base 1010, mine 1000 and theirs 1011, changedBits is 0010
    // and the result is 1001, keeping both mine's cleared bit and theirs' set bit.
    const quint32 changedBits = mine.options ^ base.options;
    out.options = (theirs.options & ~changedBits) | (mine.options & changedBits);
    takeChange(out.leftMarginWidth, base.leftMarginWidth, mine.leftMarginWidth);
    takeChange(out.rightMarginColumn, base.rightMarginColumn, mine.rightMarginColumn);
    takeChange(out.wordWrapColumn, base.wordWrapColumn, mine.wordWrapColumn);
    takeChange(out.gutterWidth, base.gutterWidth, mine.gutterWidth);
    takeChange(out.indentStep, base.indentStep, mine.indentStep);
    takeChange(out.leftMarginColor, base.leftMarginColor, mine.leftMarginColor);
    takeChange(out.gutterColor, base.gutterColor, mine.gutterColor);
    takeChange(out.selectedTextColor, base.selectedTextColor, mine.selectedTextColor);
    takeChange(out.selectedTextBackground, base.selectedTextBackground, mine.selectedTextBackground);
    takeChange(out.defaultTabStop, base.defaultTabStop, mine.defaultTabStop);
    // Styles one by one while all three have the same ones, so that two copies recolouring
    // different styles both keep theirs.
    if (base.styles.size() == mine.styles.size() && base.styles.size() == theirs.styles.size()) {
        for (qsizetype i = 0; i < out.styles.size(); ++i)
            takeChange(out.styles[i], base.styles[i], mine.styles[i]);
    } else {
        takeChange(out.styles, base.styles, mine.styles);
    }
    takeChange(out.tokenStyles, base.tokenStyles, mine.tokenStyles);
    takeChange(out.styleNames, base.styleNames, mine.styleNames);
    takeChange(out.tabColumns, base.tabColumns, mine.tabColumns);
    takeChange(out.fontName, base.fontName, mine.fontName);
    takeChange(out.fontSize, base.fontSize, mine.fontSize);
    for (size_t i = 0; i < out.flags.size(); ++i)
        takeChange(out.flags[i], base.flags[i], mine.flags[i]);
    takeChange(out.keywordDefinitions, base.keywordDefinitions, mine.keywordDefinitions);
    takeChange(out.autoCorrect, base.autoCorrect, mine.autoCorrect);
    takeChange(out.autoCorrectTriggers, base.autoCorrectTriggers, mine.autoCorrectTriggers);
    takeChange(out.codeTemplates, base.codeTemplates, mine.codeTemplates);
    takeChange(out.commands, base.commands, mine.commands);
    takeChange(out.keyBindings, base.keyBindings, mine.keyBindings);
    return out;
}
