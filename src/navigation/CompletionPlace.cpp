// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigation/CompletionPlace.h"

#include <QByteArray>

#include <vector>

namespace {

using HtmlRecognizer::Region;

inline bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
inline bool isNameByte(char c)
{
    return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_' || c == '$' || uchar(c) >= 0x80;
}
inline bool isMarkupNameByte(char c)
{
    return isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == ':';
}
inline bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

qsizetype wordStart(QByteArrayView line, bool script)
{
    qsizetype i = line.size();
    while (i > 0 && (script ? (isNameByte(line[i - 1]) || line[i - 1] == '.') : isMarkupNameByte(line[i - 1])))
        --i;
    return i;
}

// Whether the value the caret is in belongs to an event attribute: back from the caret to
// the quote that opened the value, then "=" and a name starting with "on".
bool inEventValue(QByteArrayView line, qsizetype from)
{
    for (qsizetype i = from - 1; i >= 0; --i) {
        const char c = line[i];
        if (c == '<' || c == '>')
            return false;
        if (c != '"' && c != '\'')
            continue;
        qsizetype j = i;
        while (j > 0 && isBlank(line[j - 1]))
            --j;
        if (j == 0 || line[j - 1] != '=')
            continue;
        --j;
        while (j > 0 && isBlank(line[j - 1]))
            --j;
        qsizetype nameFrom = j;
        while (nameFrom > 0 && isMarkupNameByte(line[nameFrom - 1]))
            --nameFrom;
        return j - nameFrom > 2 && (line[nameFrom] | 0x20) == 'o' && (line[nameFrom + 1] | 0x20) == 'n';
    }
    return false;
}

// The element whose tag the caret is in, when its "<" is on this line.
QString elementBefore(QByteArrayView line, qsizetype from)
{
    for (qsizetype i = from - 1; i >= 0; --i) {
        if (line[i] == '>')
            return QString();
        if (line[i] == '<') {
            qsizetype end = i + 1;
            while (end < from && isMarkupNameByte(line[end]))
                ++end;
            return QString::fromLatin1(line.sliced(i + 1, end - i - 1));
        }
    }
    return QString();
}

} // namespace

CompletionPlace CompletionPlaceAt(QByteArrayView line, HtmlRecognizer::State state)
{
    // A letter put at the caret shows what the recognizer takes this place for.
    QByteArray probe;
    probe.reserve(line.size() + 1);
    probe.append(line.data(), line.size());
    probe.append('x');
    std::vector<Region> regions;
    HtmlRecognizer::regionsOfLine(probe, state, regions);

    CompletionPlace place;
    // An element's name: "<" or "</" that opened a tag (an unknown name is no markup yet).
    const qsizetype markupFrom = wordStart(line, false);
    const qsizetype opener = markupFrom > 0 && line[markupFrom - 1] == '/' ? markupFrom - 2 : markupFrom - 1;
    if (opener >= 0 && line[opener] == '<' && regions[size_t(opener)] == Region::Markup) {
        place.context = CompletionContext::TagName;
        place.word = QString::fromLatin1(line.sliced(markupFrom));
        return place;
    }
    switch (regions.back()) {
    case Region::Script:
        place.context = CompletionContext::JavaScript;
        break;
    case Region::VbScript:
        place.context = CompletionContext::VbScript;
        break;
    case Region::Value:
        if (inEventValue(line, wordStart(line, true)))
            place.context = CompletionContext::JavaScript;
        break;
    case Region::Markup:
        place.context = CompletionContext::Attribute;
        place.word = QString::fromLatin1(line.sliced(markupFrom));
        place.element = elementBefore(line, markupFrom);
        return place;
    default:
        break;
    }
    if (place.context != CompletionContext::None)
        place.word = QString::fromUtf8(line.sliced(wordStart(line, true)));
    return place;
}
