#include "ScriptFile.h"

#include "platform/TextFile.h"

namespace {

// A marker and the CR LF ending its line.
constexpr qsizetype MarkerLineLength = 34;

static_assert(HeadMarker.size() == 32 && BodyMarker.size() == 32);

// Where the text after a marker line starts: past the marker and the two characters that end its
// line, but never between the halves of a character outside the Basic Multilingual Plane.
qsizetype afterMarkerLine(const QString &text, qsizetype marker)
{
    qsizetype from = marker + MarkerLineLength;
    if (from > 0 && from < text.size() && text.at(from).isLowSurrogate() && text.at(from - 1).isHighSurrogate())
        --from;
    return from;
}

// Everything after a marker line except the text's last character (the LF of its final CR LF).
// Takes the text over: cutting a string's front and back costs nothing in Qt 6.
QString takeAfterMarkerLine(QString text, qsizetype marker)
{
    const qsizetype from = afterMarkerLine(text, marker);
    if (text.size() - from - 1 <= 0)
        return {};
    text.chop(1);
    text.remove(0, from);
    if (from > text.size())
        text.squeeze(); // do not hold a large head's memory for a small body
    return text;
}

ScriptFragments parse(QString text)
{
    const qsizetype head = text.indexOf(HeadMarker);
    const qsizetype body = text.indexOf(BodyMarker);

    ScriptFragments f;
    if (head < 0 && body < 0) {
        f.body = std::move(text);
    } else if (body < 0) {
        // Only the HEAD marker: its text is the head, so nothing of an earlier script survives.
        f.head = takeAfterMarkerLine(std::move(text), head);
    } else {
        if (head >= 0) {
            const qsizetype from = afterMarkerLine(text, head);
            // The writer puts one CR LF between the head and the BODY marker line: it is not the head's.
            qsizetype count = body - from;
            if (count >= 2 && text.at(body - 2) == u'\r' && text.at(body - 1) == u'\n')
                count -= 2;
            if (count > 0)
                f.head = text.mid(from, count);
        }
        f.body = takeAfterMarkerLine(std::move(text), body);
    }
    return f;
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
    return parse(JoinLinesCrLf(fileText));
}

bool ReadScriptFile(const QString &path, ScriptFragments &out, QString *error, QString *notice)
{
    QString text;
    if (!ReadTextFile(path, text, error, notice))
        return false;
    // ReadTextFile has already joined the lines; handing the text over avoids a copy.
    out = parse(std::move(text));
    return true;
}

bool WriteScriptFile(const QString &path, const ScriptFragments &f, QString *error, FileWriter::Links links)
{
    return WriteTextFile(path, BuildScriptFileText(f.head, f.body), error, links);
}
