// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/CommandCatalogue.h"

#include <QFile>

namespace {

// A resource that cannot be opened gives an empty string. parse treats that as having no lines, so
// the result is an empty catalogue rather than an error.
QString readResource(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// "NAME caption words | hint" -> name, caption, hint
void splitHeader(const QString &rest, QString &name, QString &caption, QString &hint)
{
    // Traced example: "MMNU_Edit &Edycja | Zmiany" has " |" at index 17, so the hint is "Zmiany",
    // the head is "MMNU_Edit &Edycja", the name is "MMNU_Edit" and the caption is "&Edycja". A bar
    // without a space before it stays in the caption.
    const int bar = int(rest.indexOf(QLatin1String(" |")));
    const QString head = bar >= 0 ? rest.left(bar) : rest;
    hint = bar >= 0 ? rest.mid(bar + 2).trimmed() : QString();
    const int space = int(head.indexOf(QLatin1Char(' ')));
    name = space >= 0 ? head.left(space) : head;
    caption = space >= 0 ? head.mid(space + 1).trimmed() : QString();
}

} // namespace

// Returns nullptr for an unknown name. The pointer refers into `commands`, so it holds only while
// that list is not changed.
const CommandEntry *CommandCatalogue::find(const QString &name) const
{
    const auto it = index.constFind(name);
    return it == index.constEnd() ? nullptr : &commands.at(*it);
}

CommandCatalogue CommandCatalogue::parse(const QString &commandsTsv, const QString &layoutText,
                                         QStringList *errors)
{
    CommandCatalogue cat;
    const QStringList lines = commandsTsv.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QLatin1Char('\t'));
        // A line with fewer than seven tab-separated fields is reported and skipped. Fields past
        // the seventh are ignored.
        if (f.size() < 7) {
            if (errors)
                errors->append(QStringLiteral("bad command line: ") + line);
            continue;
        }
        CommandEntry e;
        e.name = f[0];
        e.caption = f[1];
        e.shortcut = f[2];
        e.hint = f[3];
        // A tag that is not a number becomes 0.
        e.tag = f[4].toInt();
        const QString flags = f[5];
        // A flags field starting with "=" makes the entry an alias and leaves every boolean flag
        // false. For example, "=MMNU_E_Copy" sets sameAs to "MMNU_E_Copy".
        if (flags.startsWith(QLatin1Char('='))) {
            e.sameAs = flags.mid(1);
        } else {
            // The letters may appear in any order. For example, "dc" sets startsDisabled and
            // checkable.
            e.startsDisabled = flags.contains(QLatin1Char('d'));
            e.checkable = flags.contains(QLatin1Char('c'));
            e.checked = flags.contains(QLatin1Char('k'));
            e.hidden = flags.contains(QLatin1Char('h'));
            e.shortcutShownOnly = flags.contains(QLatin1Char('s'));
        }
        e.icon = f[6];
        // If a name appears twice, both entries stay in `commands`, but the index keeps the later
        // position.
        cat.index.insert(e.name, int(cat.commands.size()));
        cat.commands.append(e);
    }

    // Pointers to the item lists being filled, with the innermost open submenu last. Only the last
    // list is ever appended to, so the pointers below it stay valid.
    QList<QList<LayoutItem> *> stack;
    for (const QString &raw : layoutText.split(QLatin1Char('\n'))) {
        // Layout lines are trimmed, so indentation is free. Lines of the command file are not
        // trimmed.
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const int space = int(line.indexOf(QLatin1Char(' ')));
        const QString word = space >= 0 ? line.left(space) : line;
        const QString rest = space >= 0 ? line.mid(space + 1) : QString();
        if (word == QLatin1String("menu") || word == QLatin1String("toolbar")
            || word == QLatin1String("popup")) {
            LayoutContainer c;
            c.kind = word == QLatin1String("menu")      ? LayoutContainer::Menu
                     : word == QLatin1String("toolbar") ? LayoutContainer::Toolbar
                                                        : LayoutContainer::Popup;
            splitHeader(rest, c.name, c.caption, c.hint);
            cat.containers.append(c);
            // Each container header drops any submenus still open and starts a new stack at the
            // container's own items.
            stack = {&cat.containers.last().items};
        } else if (stack.isEmpty()) {
            if (errors)
                errors->append(QStringLiteral("item outside a container: ") + line);
        } else if (word == QLatin1String("submenu")) {
            LayoutItem item;
            item.kind = LayoutItem::Submenu;
            splitHeader(rest, item.name, item.caption, item.hint);
            // A submenu whose name is also a command takes its caption and hint from the command
            // entry, overriding the header text.
            if (const CommandEntry *e = cat.find(item.name)) {
                item.caption = e->caption;
                item.hint = e->hint;
            }
            stack.last()->append(item);
            stack.append(&stack.last()->last().children);
        } else if (word == QLatin1String("end")) {
            // The container's own list is never popped, so extra "end" lines are ignored.
            if (stack.size() > 1)
                stack.removeLast();
        } else if (word == QLatin1String("-")) {
            stack.last()->append({LayoutItem::Separator, {}, {}, {}, {}});
        } else {
            // An unknown command is still added to the layout; it is only reported.
            if (!cat.index.contains(word) && errors)
                errors->append(QStringLiteral("unknown command in layout: ") + word);
            stack.last()->append({LayoutItem::Command, word, {}, {}, {}});
        }
    }
    return cat;
}

const CommandCatalogue &CommandCatalogue::builtin()
{
    // This is a function-local static, so the two resources are parsed once, on the first call.
    // Parse errors are not collected here.
    static const CommandCatalogue cat = parse(readResource(QStringLiteral(":/commands/commands.tsv")),
                                              readResource(QStringLiteral(":/commands/layout.txt")));
    return cat;
}
