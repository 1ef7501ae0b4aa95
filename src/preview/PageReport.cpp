// SPDX-License-Identifier: GPL-3.0-or-later
#include "preview/PageReport.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include "preview/PageLineMap.h"

namespace PageReport {

namespace {

struct Frame {
    QString url;
    int line = 0;
    int column = 0;
    bool evaluated = false; // code run by eval or made by new Function
    bool anonymous = false; // code with no file: a string run as a script
};

// "url:line:column" at the end of a frame.
Frame place(QStringView text)
{
    Frame f;
    const qsizetype second = text.lastIndexOf(u':');
    const qsizetype first = second > 0 ? text.first(second).lastIndexOf(u':') : -1;
    if (first < 0) {
        f.url = text.toString();
        return f;
    }
    f.url = text.first(first).toString();
    f.line = text.sliced(first + 1, second - first - 1).toInt();
    f.column = text.sliced(second + 1).toInt();
    return f;
}

// The frames of a V8 stack, innermost first: "    at name (url:line:column)" or "    at url:line:column".
QList<Frame> framesOf(const QString &stack)
{
    QList<Frame> frames;
    // Lines that do not start with "at ", such as the message line that heads the stack, are
    // skipped.
    for (const QString &raw : stack.split(u'\n')) {
        QStringView line = QStringView(raw).trimmed();
        if (!line.startsWith(u"at "))
            continue;
        line = line.sliced(3);
        // A frame inside evaluated code names no place a pane holds, so it is kept only as a
        // marker that evaluated code ran.
        if (line.contains(u"(eval at ")) {
            Frame f;
            f.evaluated = true;
            frames.append(f);
            continue;
        }
        // For "name (url:line:column)" only the part inside the parentheses is kept: the slice
        // drops both the opening and the closing one.
        if (line.endsWith(u')')) {
            const qsizetype open = line.indexOf(u'(');
            if (open >= 0)
                line = line.sliced(open + 1, line.size() - open - 2);
        }
        Frame f = place(line);
        f.anonymous = f.url == u"<anonymous>";
        frames.append(f);
    }
    return frames;
}

bool isPageCode(const Frame &f)
{
    return !f.evaluated && !f.anonymous && !f.url.isEmpty() && !f.url.startsWith(u"userscript:")
           && !IsEngineInternal(f.url);
}

// The innermost frame of the page's own code from `from` on: the call that ran the text.
const Frame *callSite(const QList<Frame> &frames, qsizetype from)
{
    // Locate starts at 1 when frame 0 is the evaluated or anonymous code itself, so the first page
    // frame after it is the call that ran the text.
    for (qsizetype i = from; i < frames.size(); ++i)
        if (isPageCode(frames[i]))
            return &frames[i];
    return nullptr;
}

ScriptLocation placeOf(const QString &url, int line, int column, const PageLineMap &map, const QUrl &page)
{
    // Only the page's own address goes through the line map. Any other url keeps the engine's line
    // and is reported as Elsewhere, and its column is not carried over.
    if (!page.isEmpty() && QUrl(url) == page)
        return map.locate(line, column);
    return {ScriptPart::Elsewhere, line, url, {}};
}

QString fileName(const QString &url)
{
    const QUrl u(url);
    const QString name = u.fileName();
    // Falls back to the whole url when it has no file name, for example when it ends in a slash.
    return name.isEmpty() ? url : name;
}

} // namespace

std::optional<Report> Parse(const QString &message, const QString &source)
{
    // Both the marker prefix and a source naming the injected script are required; otherwise
    // nothing is returned.
    if (!message.startsWith(Marker) || !source.contains(ScriptName))
        return std::nullopt;
    const QJsonDocument json = QJsonDocument::fromJson(QStringView(message).sliced(Marker.size()).toUtf8());
    if (!json.isObject())
        return std::nullopt;
    const QJsonObject o = json.object();
    Report r;
    // Any kind other than "load", including a missing one, is read as an error.
    r.kind = o.value(u"kind").toString() == u"load" ? Report::Kind::Load : Report::Kind::Error;
    r.message = o.value(u"message").toString();
    r.url = o.value(u"url").toString();
    // Missing or negative numbers become 0.
    r.line = qMax(0, o.value(u"line").toInt());
    r.column = qMax(0, o.value(u"column").toInt());
    r.stack = o.value(u"stack").toString();
    r.code = o.value(u"code").toString();
    r.siteStack = o.value(u"site").toString();
    // The tag is uppercased because Entry compares it against "SCRIPT", "IMG" and "LINK".
    r.tag = o.value(u"tag").toString().toUpper();
    return r;
}

bool IsEngineInternal(const QString &source)
{
    const QString scheme = QUrl(source).scheme().toLower();
    return scheme.startsWith(u"chrome") || scheme == u"devtools" || scheme == u"userscript";
}

ScriptLocation Locate(const Report &report, const PageLineMap &map, const QUrl &page)
{
    const auto at = [&](const Frame *site, const QString &code) {
        // When no page frame is found, the location is empty apart from the code label.
        ScriptLocation where = site ? placeOf(site->url, site->line, site->column, map, page) : ScriptLocation{};
        where.code = code;
        return where;
    };
    // Text handed to a timer is placed at the innermost page frame of the stack that handed it
    // over.
    if (!report.code.isEmpty())
        return at(callSite(framesOf(report.siteStack), 0), report.code);
    const QList<Frame> frames = framesOf(report.stack);
    if (!frames.isEmpty() && frames.first().evaluated)
        return at(callSite(frames, 1), QStringLiteral("eval"));
    if (!frames.isEmpty() && frames.first().anonymous)
        return at(callSite(frames, 1), QStringLiteral("text"));
    // When neither case applies, the engine's own url, line and column decide.
    return placeOf(report.url, report.line, report.column, map, page);
}

ConsoleEntry Entry(const Report &report, const PageLineMap &map, const QUrl &page)
{
    if (report.kind == Report::Kind::Error)
        return {ConsoleEntry::Level::Error, report.message, Locate(report, map, page)};
    // Any tag other than these three gets the generic word for a file.
    const QString what = report.tag == u"SCRIPT" ? QStringLiteral("skryptu")
                         : report.tag == u"IMG"  ? QStringLiteral("obrazka")
                         : report.tag == u"LINK" ? QStringLiteral("arkusza stylów")
                                                 : QStringLiteral("pliku");
    return {ConsoleEntry::Level::Warning,
            QStringLiteral("Nie można wczytać %1 %2").arg(what, fileName(report.url)),
            {ScriptPart::Elsewhere, 0, report.url, {}}};
}

} // namespace PageReport
