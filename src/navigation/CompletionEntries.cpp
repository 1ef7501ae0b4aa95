// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigation/CompletionEntries.h"

#include <QSet>

#include <algorithm>
#include <functional>

namespace {

// FunctionImage and VariableImage mark the script's own functions and variables, VariableImage
// also marks markup attributes, and ElementImage marks element names.
constexpr int FunctionImage = 0; // "funkcja1", as the reference shows methods
constexpr int VariableImage = 1; // "funkcja2", as it shows properties
constexpr int ElementImage = 11; // "dokument"

const QLatin1StringView kWindowMember("window.");

const ReferenceNode *root(const ReferenceTree &tree, QLatin1StringView name)
{
    // A linear search of the top level by exact text; the first match wins, and null is returned
    // when no root has that name.
    for (const ReferenceNode &node : tree) {
        if (node.text == name)
            return &node;
    }
    return nullptr;
}

// Every entry below a root (groups only hold entries, they are no entries themselves).
void forEachEntry(const ReferenceNode &node, const std::function<void(const ReferenceNode &)> &visit)
{
    for (const ReferenceNode &child : node.children) {
        // A node with children is taken as a group and entered. Only leaves are visited, so a node
        // with children is never offered itself.
        if (child.children.isEmpty())
            visit(child);
        else
            forEachEntry(child, visit);
    }
}

const ReferenceNode *languageRoot(const ReferenceTree &tree, CompletionContext context)
{
    // Only VbScript selects the "VBScript" root; every other context selects "JavaScript".
    return root(tree, context == CompletionContext::VbScript ? QLatin1StringView("VBScript")
                                                             : QLatin1StringView("JavaScript"));
}

// Gathers texts that start with the typed part, ignoring case, and sorts them once at take().
class Collector
{
public:
    explicit Collector(QStringView typed) : m_typed(typed) {}

    void offer(const QString &text, int image)
    {
        // The duplicate check is exact, so "Date" and "date" are both kept. An empty typed part
        // lets every text through.
        if (!text.startsWith(m_typed, Qt::CaseInsensitive) || m_seen.contains(text))
            return;
        m_seen.insert(text);
        m_list.entries.append({text, image});
    }

    bool isEmpty() const { return m_list.entries.isEmpty(); }

    CompletionList take()
    {
        // The stable sort keeps the order of offering among texts equal apart from case.
        std::stable_sort(m_list.entries.begin(), m_list.entries.end(), [](const auto &a, const auto &b) {
            return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
        });
        // typed is the length of the part this collector matched: for "x.getD" the member
        // collector has "getD", giving 4.
        m_list.typed = int(m_typed.size());
        // The list is moved out, so take() gives the entries only once.
        return std::move(m_list);
    }

private:
    // Only a view is held, so the typed text must outlive the collector; CompletionEntries passes
    // views of place.word.
    QStringView m_typed;
    QSet<QString> m_seen;
    CompletionList m_list;
};

// An entry's name: its text up to the first bracket, quote, "=" or blank.
QStringView entryName(const QString &text)
{
    qsizetype end = 0;
    // Letters, digits, dots and underscores make up the name, so "document.write(..)" gives
    // "document.write".
    while (end < text.size() && (text[end].isLetterOrNumber() || text[end] == u'.' || text[end] == u'_'))
        ++end;
    return QStringView(text).first(end);
}

void offerScript(Collector &out, const CompletionPlace &place, const CompletionSources &sources)
{
    if (const ReferenceNode *language = languageRoot(sources.reference, place.context)) {
        forEachEntry(*language, [&](const ReferenceNode &entry) {
            out.offer(entry.text, entry.image);
            if (entry.text.startsWith(kWindowMember))
                out.offer(entry.text.mid(kWindowMember.size()), entry.image);
        });
    }
    for (const ScriptName &name : sources.own)
        out.offer(name.name, name.function ? FunctionImage : VariableImage);
}

// "x.getD": members that follow any object, for the part after the last dot.
void offerMembers(Collector &out, const CompletionPlace &place, const CompletionSources &sources)
{
    if (const ReferenceNode *language = languageRoot(sources.reference, place.context)) {
        forEachEntry(*language, [&](const ReferenceNode &entry) {
            // Entries whose name has no dot follow any object: "getDate()" is offered,
            // "document.write(..)" is not.
            if (!entryName(entry.text).contains(u'.'))
                out.offer(entry.text, entry.image);
        });
    }
}

void offerAttributes(Collector &out, const CompletionPlace &place, const CompletionSources &sources)
{
    const MarkupVocabulary &markup = sources.markup;
    // A known element offers only its own attributes. An unknown or empty element name offers
    // those of every element, with repeats dropped by the collector.
    if (const MarkupElement *element = markup.element(place.element)) {
        for (const QString &attribute : element->attributes)
            out.offer(attribute, VariableImage);
    } else {
        for (const MarkupElement &e : markup.elements)
            for (const QString &attribute : e.attributes)
                out.offer(attribute, VariableImage);
    }
    for (const QString &attribute : markup.common)
        out.offer(attribute, VariableImage);
    // Event attributes come from the reference's "Events" root, in both cases.
    if (const ReferenceNode *events = root(sources.reference, QLatin1StringView("Events")))
        forEachEntry(*events, [&](const ReferenceNode &entry) { out.offer(entry.text, entry.image); });
}

// The name a reference function is called by: its text before "(".
QStringView calledName(const QString &text)
{
    const qsizetype open = text.indexOf(u'(');
    // Without "(" the result is empty, and CallTipText skips the entry as no function.
    return open < 0 ? QStringView() : QStringView(text).first(open);
}

} // namespace

CompletionList CompletionEntries(const CompletionPlace &place, const CompletionSources &sources)
{
    switch (place.context) {
    case CompletionContext::JavaScript:
    case CompletionContext::VbScript: {
        Collector whole(place.word);
        offerScript(whole, place, sources);
        // The member fallback runs only when the whole word matched nothing and contains a dot.
        // "x.getD" matches nothing whole, has its dot at 1, and so offers members starting with
        // "getD".
        const qsizetype dot = place.word.lastIndexOf(u'.');
        if (!whole.isEmpty() || dot < 0)
            return whole.take();
        Collector member(QStringView(place.word).sliced(dot + 1));
        offerMembers(member, place, sources);
        return member.take();
    }
    case CompletionContext::TagName: {
        Collector out(place.word);
        for (const MarkupElement &e : sources.markup.elements)
            out.offer(e.name, ElementImage);
        return out.take();
    }
    case CompletionContext::Attribute: {
        Collector out(place.word);
        offerAttributes(out, place, sources);
        return out.take();
    }
    // No context gives an empty list with typed 0.
    case CompletionContext::None:
        break;
    }
    return {};
}

QString CallTipText(const CompletionPlace &callee, const CompletionSources &sources)
{
    if (callee.context != CompletionContext::JavaScript && callee.context != CompletionContext::VbScript)
        return QString();
    const QString &name = callee.word;
    if (name.isEmpty())
        return QString();
    // VBScript names match in any case; JavaScript names must match exactly.
    const Qt::CaseSensitivity cs = callee.context == CompletionContext::VbScript ? Qt::CaseInsensitive : Qt::CaseSensitive;
    QStringList lines;
    // The script's own functions of that name come first, each as its name followed by its
    // parameters.
    for (const ScriptName &own : sources.own) {
        if (own.function && own.name.compare(name, cs) == 0)
            lines.append(own.name + own.parameters);
    }
    const ReferenceNode *language = languageRoot(sources.reference, callee.context);
    if (!language)
        return lines.join(u'\n');
    // A qualified name ("document.write") matches itself; otherwise a call matches by the part
    // after the last dot ("alert" is window.alert, "d.getDate" is getDate).
    QStringList exact;
    QStringList byTail;
    // Without a dot, lastIndexOf gives -1 and sliced(0) keeps the whole name, so tail equals name.
    const QStringView tail = QStringView(name).sliced(name.lastIndexOf(u'.') + 1);
    forEachEntry(*language, [&](const ReferenceNode &entry) {
        const QStringView called = calledName(entry.text);
        if (called.isEmpty())
            return;
        QString shown = entry.text;
        shown.replace(QLatin1StringView(".."), QStringLiteral("…"));
        // A full-name match counts as exact. Otherwise the entry matches by tail when its name
        // equals the tail or ends in "." plus the tail: for "d.getDate", "x.getDate(..)" matches
        // but "xgetDate(..)" does not.
        if (called.compare(name, cs) == 0) {
            if (!exact.contains(shown))
                exact.append(shown);
        } else if (called.compare(tail, cs) == 0
                   || (called.endsWith(tail, cs) && called.size() > tail.size() && called[called.size() - tail.size() - 1] == u'.')) {
            if (!byTail.contains(shown))
                byTail.append(shown);
        }
    });
    // Any exact match hides all tail matches, so a listed "document.write" keeps other entries
    // ending in ".write" out of the tip.
    lines.append(exact.isEmpty() ? byTail : exact);
    return lines.join(u'\n');
}
