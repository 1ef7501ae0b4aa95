// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QQueue>
#include <QStringList>

#include "library/user/UserLibraryDialogs.h"

// Records every question and message as "kind|caption|text" (a prompt records its proposed text)
// and answers from queues; an empty queue answers no or cancel.
class AnsweringDialogs final : public UserLibraryDialogs
{
public:
    QStringList asked;
    QList<Icon> icons;
    QQueue<bool> answers;
    QQueue<std::optional<QString>> names;

    void notice(Icon icon, const QString &caption, const QString &text) override
    {
        asked.append(u"notice|"_qs + caption + u'|' + text);
        icons.append(icon);
    }
    bool confirm(const QString &caption, const QString &text) override
    {
        asked.append(u"confirm|"_qs + caption + u'|' + text);
        return !answers.isEmpty() && answers.dequeue();
    }
    std::optional<QString> promptName(const QString &caption, const QString &label,
                                      const QString &text) override
    {
        asked.append(u"prompt|"_qs + caption + u'|' + label + u'|' + text);
        return names.isEmpty() ? std::nullopt : names.dequeue();
    }
};
