// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QSaveFile>

#include "library/user/UserLibraryIo.h"

// Plain UTF-8 files for the tests; a script file holds head, the character 0x1E, then body.
// failWrites makes every script write fail, as a full disk would.
inline UserLibraryIo LibraryTestIo(const bool *failWrites = nullptr)
{
    // The unnamed fourth parameter lets the same lambda match readText and serve readScript, which
    // passes only three arguments; the error text is written only when a pointer is given.
    const auto read = [](const QString &path, QString &text, QString *error, QString * = nullptr) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            if (error)
                *error = file.errorString();
            return false;
        }
        text = QString::fromUtf8(file.readAll());
        return true;
    };
    const auto write = [](const QString &path, const QString &text, QString *error) {
        QSaveFile file(path);
        // QSaveFile writes to a temporary file and puts it in place only on commit, so a failed
        // write leaves any earlier file as it was.
        if (file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit())
            return true;
        if (error)
            *error = file.errorString();
        return false;
    };
    UserLibraryIo io;
    io.readText = read;
    io.writeText = write;
    io.readScript = [read](const QString &path, ScriptFragments &out, QString *error, QString *) {
        QString text;
        if (!read(path, text, error))
            return false;
        // If there is no 0x1E, head is the whole text and body is empty; section(…, 1) keeps
        // everything after the first separator, even further 0x1E characters.
        out.head = text.section(QChar(0x1E), 0, 0);
        out.body = text.section(QChar(0x1E), 1);
        return true;
    };
    io.writeScript = [write, failWrites](const QString &path, const ScriptFragments &script, QString *error) {
        // The flag is read through the pointer on every call, so a test can turn on failures after
        // the library is built; no error text is set in that case.
        if (failWrites && *failWrites)
            return false;
        return write(path, script.head + QChar(0x1E) + script.body, error);
    };
    return io;
}
