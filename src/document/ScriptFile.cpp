// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptFile.h"

#include "platform/TextFile.h"

#include <QStringDecoder>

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

template<typename View, typename Needle>
Markers findMarkers(View text, Needle common, Needle head, Needle body)
{
    Markers m;
    for (qsizetype at = text.indexOf(common); at >= 0; at = text.indexOf(common, at + common.size())) {
        const View rest = text.sliced(at);
        if (m.head < 0 && rest.startsWith(head))
            m.head = at;
        else if (m.body < 0 && rest.startsWith(body))
            m.body = at;
        if (m.head >= 0 && m.body >= 0)
            break;
    }
    return m;
}

constexpr QLatin1String Common("<!-- fragment do sekcji ");

Markers findMarkers(QStringView text)
{
    Q_ASSERT(HeadMarker.startsWith(Common) && BodyMarker.startsWith(Common));
    return findMarkers(text, Common, HeadMarker, BodyMarker);
}

Markers findMarkers(QByteArrayView bytes)
{
    const auto view = [](QLatin1String s) { return QByteArrayView(s.data(), s.size()); };
    return findMarkers(bytes, view(Common), view(HeadMarker), view(BodyMarker));
}

// The characters [from, from + count) of a text this parse holds alone, sharing its buffer instead
// of copying it; a later change to either string copies as usual. The character after the part
// becomes the terminator QString keeps after its characters, so a part must be followed by
// characters no other part holds (a marker line, or the text's final LF).
template<typename Text>
Text sharedPart(const Text &owned, qsizetype from, qsizetype count)
{
    Text part = owned;
    auto &d = part.data_ptr();
    d.ptr += from;
    d.size = count;
    d.ptr[count] = {};
    return part;
}

// A part of at least a quarter of the text shares it, so one left alone later never holds more
// than four times its own size; a smaller part is copied.
template<typename Text>
Text part(const Text &text, bool owned, qsizetype from, qsizetype count)
{
    if (count <= 0)
        return Text();
    if (owned && 4 * count >= text.size())
        return sharedPart(text, from, count);
    return text.mid(from, count);
}

ScriptFragments parse(QString text)
{
    const Markers m = findMarkers(text);
    const bool owned = text.isDetached();

    // After a marker line everything but the text's last character (the LF of its final CR LF).
    const auto restAfter = [&](qsizetype marker) {
        const qsizetype from = afterMarkerLine(text, marker);
        return part(text, owned, from, text.size() - from - 1);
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
            f.head = part(text, owned, from, count);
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

namespace {

// A marker and the LF ending its line.
constexpr qsizetype MarkerLineLengthLf = 33;

// parse() for a text with LF line ends, ended by its LF; nothing when a marker does not end its
// line (then only the text's way gives what ReadScriptFile gives). Files the program writes have
// each marker on a line of its own.
std::optional<ScriptFileUtf8> splitLf(const QByteArray &text)
{
    const Markers m = findMarkers(QByteArrayView(text));
    const auto endsLine = [&text](qsizetype marker) {
        return marker < 0 || text.at(marker + HeadMarker.size()) == '\n';
    };
    if (!endsLine(m.head) || !endsLine(m.body))
        return std::nullopt;
    const bool owned = text.isDetached();
    const auto restAfter = [&](qsizetype marker) {
        const qsizetype from = marker + MarkerLineLengthLf;
        return part(text, owned, from, text.size() - from);
    };
    ScriptFileUtf8 f;
    if (m.head < 0 && m.body < 0) {
        f.body = text;
    } else if (m.body < 0) {
        f.head = restAfter(m.head);
    } else {
        if (m.head >= 0) {
            const qsizetype from = m.head + MarkerLineLengthLf;
            qsizetype count = m.body - from;
            if (count >= 1 && text.at(m.body - 1) == '\n')
                --count;
            f.head = part(text, owned, from, count);
        }
        f.body = restAfter(m.body);
    }
    return f;
}

// What the text's way gives, for the panes.
ScriptFileUtf8 panesOf(const QString &fileText)
{
    const ScriptFragments f = ParseScriptFileText(fileText);
    return {Utf8WithLf(f.head), Utf8WithLf(f.body)};
}

} // namespace

bool ReadScriptFileUtf8(const QString &path, ScriptFileUtf8 &out, QString *error, QString *notice,
                        TextCodec::Encoding *encoding)
{
    QByteArray bytes;
    if (!ReadFileBytes(path, bytes, error))
        return false;
    const qsizetype nul = bytes.indexOf('\0');
    if (notice)
        *notice = nul >= 0 ? NulNotice(path) : QString();
    const QByteArrayView content = QByteArrayView(bytes).first(nul < 0 ? bytes.size() : nul);
    qsizetype from = 0;
    const std::optional<TextCodec::Encoding> own = TextCodec::readsUnchanged(content, &from);
    if (!own) {
        out = panesOf(TextCodec::decode(bytes, nullptr, encoding));
        return true;
    }
    if (encoding)
        *encoding = *own;
    bytes.truncate(content.size());
    bytes.remove(0, from);
    bytes.truncate(JoinLineEndsLf(bytes.data(), bytes.size()));
    // As JoinLinesCrLf does, the last line gets its line end.
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
        bytes.append('\n');
    if (std::optional<ScriptFileUtf8> split = splitLf(bytes)) {
        out = *std::move(split);
        return true;
    }
    // The bytes are their own text: read as UTF-8 they give what decode() gave, and the line
    // ends joined above come back as JoinLinesCrLf makes them.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    out = panesOf(utf8.decode(bytes));
    return true;
}

bool WriteScriptFile(const QString &path, const ScriptFragments &f, QString *error, FileWriter::Links links)
{
    return WriteTextFile(path, BuildScriptFileText(f.head, f.body), error, links);
}
