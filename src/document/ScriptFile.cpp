#include "ScriptFile.h"

#include "platform/TextFile.h"

namespace {

// A marker and the CR LF ending its line.
constexpr qsizetype MarkerLineLength = 34;

static_assert(HeadMarker.size() == 32 && BodyMarker.size() == 32);

// Everything after a marker line except the text's last character (the LF of its final CR LF).
QString afterMarkerLine(const QString &text, qsizetype marker)
{
    const qsizetype from = marker + MarkerLineLength;
    const qsizetype count = text.size() - from - 1;
    return count > 0 ? text.mid(from, count) : QString();
}

} // namespace

QString BuildScriptFileText(const QString &head, const QString &body)
{
    QString text;
    text.reserve(2 * MarkerLineLength + head.size() + 2 + body.size());
    text.append(HeadMarker).append(u"\r\n").append(head).append(u"\r\n");
    text.append(BodyMarker).append(u"\r\n").append(body);
    return text;
}

ScriptFragments ParseScriptFileText(const QString &fileText)
{
    const QString text = JoinLinesCrLf(fileText);
    const qsizetype head = text.indexOf(HeadMarker);
    const qsizetype body = text.indexOf(BodyMarker);

    ScriptFragments f;
    if (head < 0 && body < 0) {
        f.body = text;
    } else if (body < 0) {
        // Only the HEAD marker: its text is the head, so nothing of an earlier script survives.
        f.head = afterMarkerLine(text, head);
    } else {
        if (head >= 0) {
            const qsizetype count = body - head - MarkerLineLength;
            if (count > 0)
                f.head = text.mid(head + MarkerLineLength, count);
        }
        f.body = afterMarkerLine(text, body);
    }
    return f;
}

bool ReadScriptFile(const QString &path, ScriptFragments &out, QString *error)
{
    QString text;
    if (!ReadTextFile(path, text, error))
        return false;
    out = ParseScriptFileText(text);
    return true;
}

bool WriteScriptFile(const QString &path, const ScriptFragments &f, QString *error)
{
    return WriteTextFile(path, BuildScriptFileText(f.head, f.body), error);
}
