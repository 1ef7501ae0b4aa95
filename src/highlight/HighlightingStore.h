// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Where the scheme writes its two Highlighting values when the options dialog is confirmed.
// Keys are below the settings' base key, e.g. "Highlighting/Highlighting - HTML". The program
// connects it to its settings store; the scheme writes nothing while none is set.
class HighlightingStore
{
public:
    virtual ~HighlightingStore() = default;
    virtual void writeString(const QString &key, const QString &value) = 0;
    virtual void writeBytes(const QString &key, const QByteArray &value) = 0;
};

// Writes through a fresh instance of a settings store class that has writeString and writeBytes,
// as the program's own store does.
template<typename Store>
class StoreBackedHighlighting final : public HighlightingStore
{
public:
    void writeString(const QString &key, const QString &value) override
    {
        Store store;
        store.writeString(key, value);
    }
    void writeBytes(const QString &key, const QByteArray &value) override
    {
        Store store;
        store.writeBytes(key, value);
    }
};
