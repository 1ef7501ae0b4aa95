// SPDX-License-Identifier: GPL-3.0-or-later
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

// The first HEAD and the first BODY marker, found in one pass: both start with the same words.
struct Markers
{
    qsizetype head = -1;
    qsizetype body = -1;
};

Markers findMarkers(QStringView text)
{
    static constexpr QLatin1String Common("<!-- fragment do sekcji ");
    Q_ASSERT(HeadMarker.startsWith(Common) && BodyMarker.startsWith(Common));
    Markers m;
    for (qsizetype at = text.indexOf(Common); at >= 0; at = text.indexOf(Common, at + Common.size())) {
        const QStringView rest = text.sliced(at);
        if (m.head < 0 && rest.startsWith(HeadMarker))
            m.head = at;
        else if (m.body < 0 && rest.startsWith(BodyMarker))
            m.body = at;
        if (m.head >= 0 && m.body >= 0)
            break;
    }
    return m;
}

// The characters [from, from + count) of a text this parse holds alone, sharing its buffer instead
// of copying it; a later change to either string copies as usual. The character after the part
// becomes the terminator QString keeps after its characters, so a part must be followed by
// characters no other part holds (a marker line, or the text's final LF).
QString sharedPart(const QString &owned, qsizetype from, qsizetype count)
{
    QString part = owned;
    QString::DataPointer &d = part.data_ptr();
    d.ptr += from;
    d.size = count;
    d.ptr[count] = u'\0';
    return part;
}

ScriptFragments parse(QString text)
{
    const Markers m = findMarkers(text);
    const bool owned = text.isDetached();

    // A part of at least a quarter of the text shares it, so one left alone later never holds more
    // than four times its own size; a smaller part is copied.
    const auto part = [&text, owned](qsizetype from, qsizetype count) {
        if (count <= 0)
            return QString();
        if (owned && 4 * count >= text.size())
            return sharedPart(text, from, count);
        return text.mid(from, count);
    };
    // After a marker line everything but the text's last character (the LF of its final CR LF).
    const auto restAfter = [&](qsizetype marker) {
        const qsizetype from = afterMarkerLine(text, marker);
        return part(from, text.size() - from - 1);
    };

    ScriptFragments f;
    if (m.head < 0 && m.body < 0) {
        f.body = std::move(text);
    } else if (m.body < 0) {
        // Only the HEAD marker: its text is the head, so nothing of an earlier script survives.
        f.head = restAfter(m.head);
    } else {
        if (m.head >= 0) {
            const qsizetype from = afterMarkerLine(text, m.head);
            // The writer puts one CR LF between the head and the BODY marker line: it is not the head's.
            qsizetype count = m.body - from;
            if (count >= 2 && text.at(m.body - 2) == u'\r' && text.at(m.body - 1) == u'\n')
                count -= 2;
            f.head = part(from, count);
        }
        f.body = restAfter(m.body);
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

bool ReadScriptFile(const QString &path, ScriptFragments &out, QString *error, QString *notice,
                    TextCodec::Encoding *encoding)
{
    QString text;
    if (!ReadTextFile(path, text, error, notice, encoding))
        return false;
    // ReadTextFile has already joined the lines; handing the text over avoids a copy.
    out = parse(std::move(text));
    return true;
}

bool WriteScriptFile(const QString &path, const ScriptFragments &f, QString *error, FileWriter::Links links)
{
    return WriteTextFile(path, BuildScriptFileText(f.head, f.body), error, links);
}
