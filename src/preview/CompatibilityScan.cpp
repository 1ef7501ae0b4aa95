// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/CompatibilityScan.h"

#include <QFile>
#include <QStringList>

#include "highlight/HtmlRecognizer.h"

namespace CompatibilityScan {

namespace {

using HtmlRecognizer::Region;

// Value regions count as both script and markup. Code covers all script including its string
// literals, while Written sees only those literals.
bool looksAt(Rule::Where where, Region region)
{
    switch (where) {
    case Rule::Where::Script: return region == Region::Script || region == Region::Value;
    case Rule::Where::Markup: return region == Region::Markup || region == Region::Value;
    case Rule::Where::Written: return region == Region::ScriptString;
    case Rule::Where::Code: return region == Region::Script || region == Region::Value || region == Region::ScriptString;
    }
    return false;
}

// Must match the number of Rule::Where values, since int(rule.where) indexes the per-line view
// arrays in scanPart.
constexpr int WhereCount = 4;

// The line with every byte the rule must not see turned into a blank, so that positions and
// word boundaries stay as they were.
QString masked(const QByteArray &line, const std::vector<Region> &regions, Rule::Where where)
{
    // Works on bytes because the regions are given per byte of the UTF-8 line. An empty result
    // tells the caller that the rule sees nothing but blanks on this line.
    QByteArray kept(line.size(), ' ');
    bool any = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (looksAt(where, regions[size_t(i)])) {
            kept[i] = line[i];
            any = any || line[i] != ' ';
        }
    }
    return any ? QString::fromUtf8(kept) : QString();
}

// Shared across both parts of a script. found keeps every match with its rule index, and silenced
// is set once a rule's unless pattern matches any line, in head or body.
struct Pass {
    const QList<Rule> &rules;
    QList<std::pair<qsizetype, Finding>> found; // with the index of the rule
    std::vector<bool> silenced;
};

HtmlRecognizer::State scanPart(const QString &text, ScriptPart part, HtmlRecognizer::State state, Pass &pass)
{
    std::vector<Region> regions;
    qsizetype from = 0;
    // Line numbers restart at 1 in each part. Each line keeps its trailing '\n', and the
    // recognizer state carries from line to line, so a region still open at a line's end continues
    // on the next.
    for (int line = 1; from < text.size(); ++line) {
        qsizetype to = text.indexOf(QLatin1Char('\n'), from);
        to = to < 0 ? text.size() : to + 1;
        const QByteArray bytes = QStringView(text).sliced(from, to - from).toUtf8();
        from = to;
        state = HtmlRecognizer::regionsOfLine(bytes, state, regions);
        QString views[WhereCount];
        bool made[WhereCount] = {};
        for (qsizetype r = 0; r < pass.rules.size(); ++r) {
            const Rule &rule = pass.rules[r];
            const int k = int(rule.where);
            // Each masked view is built at most once per line, and only when some rule needs that
            // area.
            if (!made[k]) {
                views[k] = masked(bytes, regions, rule.where);
                made[k] = true;
            }
            if (!views[k].isEmpty() && rule.pattern.match(views[k]).hasMatch())
                pass.found.append({r, {rule.id, {part, line, {}}, rule.message}});
            // Once a rule is silenced, its unless pattern is no longer tried. Its findings are
            // still collected here and dropped in Scan.
            if (pass.silenced[size_t(r)] || rule.unless.pattern().isEmpty())
                continue;
            // Markup a script writes is silenced by the standard way in its code.
            const int u = rule.where == Rule::Where::Written ? int(Rule::Where::Code) : k;
            if (!made[u]) {
                views[u] = masked(bytes, regions, Rule::Where(u));
                made[u] = true;
            }
            if (!views[u].isEmpty() && rule.unless.match(views[u]).hasMatch())
                pass.silenced[size_t(r)] = true;
        }
    }
    return state;
}

} // namespace

QList<Rule> ParseRules(const QString &text, QString *error)
{
    QList<Rule> rules;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString line = lines[n];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        const auto fail = [&](const QString &why) {
            if (error)
                *error = QStringLiteral("linia %1: %2").arg(n + 1).arg(why);
            return QList<Rule>();
        };
        // Fields are separated by tabs: id, area, pattern, unless pattern or "-" for none, and
        // message. Any bad line makes the whole result empty, with *error naming its 1-based line.
        if (fields.size() != 5 || fields[0].isEmpty() || fields[4].isEmpty())
            return fail(QStringLiteral("oczekiwano pięciu pól"));
        Rule rule;
        rule.id = fields[0];
        if (fields[1] == QLatin1String("script"))
            rule.where = Rule::Where::Script;
        else if (fields[1] == QLatin1String("markup"))
            rule.where = Rule::Where::Markup;
        else if (fields[1] == QLatin1String("written"))
            rule.where = Rule::Where::Written;
        else if (fields[1] == QLatin1String("code"))
            rule.where = Rule::Where::Code;
        else
            return fail(QStringLiteral("nieznany obszar \"%1\"").arg(fields[1]));
        rule.pattern = QRegularExpression(fields[2]);
        if (!rule.pattern.isValid())
            return fail(rule.pattern.errorString());
        rule.pattern.optimize();
        if (fields[3] != QLatin1String("-")) {
            rule.unless = QRegularExpression(fields[3]);
            if (!rule.unless.isValid())
                return fail(rule.unless.errorString());
            rule.unless.optimize();
        }
        rule.message = fields[4];
        rules.append(rule);
    }
    return rules;
}

const QList<Rule> &BuiltInRules()
{
    // Built on the first call and kept. A resource that cannot be opened, or a line ParseRules
    // rejects, leaves the list empty, so no built-in rules apply.
    static const QList<Rule> rules = [] {
        QFile file(QStringLiteral(":/preview/compatibility.tsv"));
        if (!file.open(QIODevice::ReadOnly))
            return QList<Rule>();
        return ParseRules(QString::fromUtf8(file.readAll()));
    }();
    return rules;
}

QList<Finding> Scan(const ScriptFragments &script, const QList<Rule> &rules)
{
    Pass pass{rules, {}, std::vector<bool>(size_t(rules.size()), false)};
    std::vector<Region> regions;
    // Primes the recognizer as if inside <HEAD>, then closes head and opens body between the
    // parts, so each part is classified as it would be in one page.
    HtmlRecognizer::State state = HtmlRecognizer::regionsOfLine("<HTML><HEAD>", HtmlRecognizer::InitialState, regions);
    state = scanPart(script.head, ScriptPart::Head, state, pass);
    state = HtmlRecognizer::regionsOfLine("</HEAD><BODY>", state, regions);
    scanPart(script.body, ScriptPart::Body, state, pass);
    QList<Finding> found;
    for (const auto &[rule, finding] : pass.found)
        if (!pass.silenced[size_t(rule)])
            found.append(finding);
    return found;
}

QList<ConsoleEntry> AsEntries(const QList<Finding> &findings)
{
    QList<ConsoleEntry> entries;
    entries.reserve(findings.size());
    // Every finding becomes a warning.
    for (const Finding &f : findings)
        entries.append({ConsoleEntry::Level::Warning, f.message, f.where});
    return entries;
}

} // namespace CompatibilityScan
