// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/EditorPane.h"

#include "highlight/LineNumberMargin.h"
#include "platform/TextFile.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstring>

namespace {

constexpr int BookmarkMarkerBase = 10; // markers 10..19, clear of the folding markers

QString toInternal(const QString &text)
{
    if (!text.contains(QLatin1Char(u'\r')))
        return text;
    QString s = text;
    s.truncate(JoinLineEndsLf(s.data(), s.size()));
    return s;
}

// Each LF becomes CR LF: the pieces between line ends are copied once, so the cost stays linear
// however many lines there are.
QString toContract(const char *utf8, qsizetype size)
{
    const char *const end = utf8 + size;
    const qsizetype breaks = std::count(utf8, end, '\n');
    if (breaks == 0)
        return QString::fromUtf8(utf8, size);
    QByteArray bytes(size + breaks, Qt::Uninitialized);
    char *out = bytes.data();
    for (const char *p = utf8; p < end;) {
        const char *nl = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
        const char *stop = nl ? nl : end;
        out = std::copy(p, stop, out);
        if (!nl)
            break;
        *out++ = '\r';
        *out++ = '\n';
        p = nl + 1;
    }
    return QString::fromUtf8(bytes);
}

enum class CharClass { Space, Word, Other };

// A bookmark shows its number in the gutter, so the user sees which key goes back to it.
QImage bookmarkImage(int n)
{
    QImage image(14, 14, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x1d, 0x4e, 0x89));
    p.setBrush(QColor(0x3b, 0x82, 0xd6));
    p.drawRoundedRect(QRectF(0.5, 0.5, 13, 13), 3, 3);
    QFont font = p.font();
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 14, 14), Qt::AlignCenter, QString::number(n));
    return image;
}

} // namespace

EditorPane::EditorPane(QWidget *parent)
    : QsciScintilla(parent)
{
    m_bookmarkHandles.fill(-1);
    m_bookmarkColumns.fill(1);
    setUtf8(true);
    setEolMode(EolUnix);
    send(SCI_SETPASTECONVERTENDINGS, 1);
    // The horizontal scroll range follows the longest line instead of a fixed 2000 pixels.
    send(SCI_SETSCROLLWIDTH, 1);
    send(SCI_SETSCROLLWIDTHTRACKING, 1);
    setWrapMode(WrapNone);
    setMarginLineNumbers(0, true);
    setMarginWidth(0, QStringLiteral("9999"));
    connect(this, &QsciScintilla::linesChanged, this, [this] { fitLineNumberMargin(this); });
    // A change before the column mark moves the text it counted.
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char *, int, int, int, int, int, int, int) {
                if ((type & (SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT)) && position < m_column.byte)
                    m_column.line = -1;
            });
    m_selectionFore = palette().color(QPalette::HighlightedText);
    m_selectionBack = palette().color(QPalette::Highlight);
    showSelectionColours();
    setMarginSensitivity(0, true);
    setMarginSensitivity(1, true);
    for (int n = 0; n < 10; ++n)
        markerDefine(bookmarkImage(n), BookmarkMarkerBase + n);
    setMarginMarkerMask(1, 0x3ff << BookmarkMarkerBase);
    connect(this, &QsciScintilla::marginClicked, this,
            [this](int, int line, Qt::KeyboardModifiers) { Q_EMIT gutterClicked(line + 1); });
}

long EditorPane::send(unsigned int msg, unsigned long w, long l) const
{
    return SendScintilla(msg, w, l);
}

QString EditorPane::contractText() const
{
    // The document's own buffer, made contiguous once, is read in place instead of copied.
    const long length = send(SCI_GETLENGTH);
    const auto *bytes = reinterpret_cast<const char *>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    return toContract(bytes, length);
}

void EditorPane::setContractText(const QString &text)
{
    setPaneUtf8(Utf8WithLf(text));
}

void EditorPane::setPaneUtf8(const QByteArray &bytes)
{
    Q_ASSERT(!bytes.contains('\r') && !bytes.contains('\0'));
    const bool readOnly = isReadOnly();
    setReadOnly(false);
    // The undo history is emptied anyway: recording the replaced text would only cost time.
    send(SCI_SETUNDOCOLLECTION, 0);
    dropLineIndexes();
    SendScintilla(SCI_SETTEXT, bytes.constData());
    send(SCI_SETUNDOCOLLECTION, 1);
    setReadOnly(readOnly);
    setUnchanged();
}

void EditorPane::clearPane()
{
    setContractText(QString());
}

int EditorPane::lineCount() const
{
    if (send(SCI_GETLENGTH) == 0)
        return 0;
    return int(send(SCI_GETLINECOUNT));
}

int EditorPane::caretLine() const
{
    int line = 0, index = 0;
    getCursorPosition(&line, &index);
    return line + 1;
}

// The status bar asks after every key: on a line of megabytes a count from the line's start each
// time would be a pass over megabytes per key, so the count goes on from the last column.
int EditorPane::caretColumn() const
{
    const long bytePos = send(SCI_GETCURRENTPOS);
    const long line = send(SCI_LINEFROMPOSITION, bytePos);
    if (line != m_column.line || bytePos < m_column.byte)
        m_column = {line, send(SCI_POSITIONFROMLINE, line), 0};
    m_column.units += send(SCI_COUNTCODEUNITS, m_column.byte, bytePos);
    m_column.byte = bytePos;
    return int(m_column.units) + 1;
}

void EditorPane::setCaret(int column, int line)
{
    const int lines = int(send(SCI_GETLINECOUNT));
    const int line0 = qBound(0, line - 1, lines - 1);
    const long start = send(SCI_POSITIONFROMLINE, line0);
    const long end = send(SCI_GETLINEENDPOSITION, line0);
    const int lineChars = int(send(SCI_COUNTCODEUNITS, start, end));
    const int col0 = qBound(0, column - 1, lineChars);
    const long bytePos = send(SCI_POSITIONRELATIVECODEUNITS, start, col0);
    send(SCI_GOTOPOS, bytePos);
    send(SCI_CHOOSECARETX);
}

// Scintilla's line index of UTF-16 positions makes every conversion logarithmic. Building it
// costs a pass over the text, as keeping it up to date costs during a load: a new text drops it
// and the first conversion builds it again, so opening a file does not wait for it.
void EditorPane::dropLineIndexes()
{
    for (const int kind : {SC_LINECHARACTERINDEX_UTF16, SC_LINECHARACTERINDEX_UTF32})
        while (send(SCI_GETLINECHARACTERINDEX) & kind)
            send(SCI_RELEASELINECHARACTERINDEX, kind);
}

void EditorPane::ensureLineIndex() const
{
    if (!(send(SCI_GETLINECHARACTERINDEX) & SC_LINECHARACTERINDEX_UTF16))
        send(SCI_ALLOCATELINECHARACTERINDEX, SC_LINECHARACTERINDEX_UTF16);
}

int EditorPane::lineFromPos(int pos) const
{
    ensureLineIndex();
    return int(send(SCI_LINEFROMINDEXPOSITION, pos, SC_LINECHARACTERINDEX_UTF16));
}

int EditorPane::lineStartPos(int line0) const
{
    ensureLineIndex();
    return int(send(SCI_INDEXPOSITIONFROMLINE, line0, SC_LINECHARACTERINDEX_UTF16));
}

int EditorPane::positionToByte(int pos) const
{
    const long length = send(SCI_GETLENGTH);
    if (pos <= 0)
        return 0;
    const int line0 = lineFromPos(pos);
    const long lineByte = send(SCI_POSITIONFROMLINE, line0);
    const int rest = pos - lineStartPos(line0);
    long byte = send(SCI_POSITIONRELATIVECODEUNITS, lineByte, rest);
    if (byte == 0 && rest > 0)
        byte = length; // past the end: clamp
    return int(qMin(byte, length));
}

int EditorPane::byteToPosition(int byte) const
{
    const long length = send(SCI_GETLENGTH);
    byte = int(qBound(0L, long(byte), length));
    const long line0 = send(SCI_LINEFROMPOSITION, byte);
    const long lineByte = send(SCI_POSITIONFROMLINE, line0);
    return lineStartPos(int(line0)) + int(send(SCI_COUNTCODEUNITS, lineByte, byte));
}

int EditorPane::caretPosition() const
{
    return byteToPosition(int(send(SCI_GETCURRENTPOS)));
}

int EditorPane::selectionStartPos() const
{
    return byteToPosition(int(send(SCI_GETSELECTIONSTART)));
}

int EditorPane::selectionLengthPos() const
{
    const long start = send(SCI_GETSELECTIONSTART);
    const long end = send(SCI_GETSELECTIONEND);
    return int(send(SCI_COUNTCODEUNITS, start, end));
}

// Scintilla remembers the column Up and Down keep only when its own keys or the mouse move the
// caret: a caret placed by the program chooses its column as well.
void EditorPane::setSelectionStartPos(int pos)
{
    send(SCI_GOTOPOS, positionToByte(pos));
    send(SCI_CHOOSECARETX);
}

void EditorPane::setSelectionLengthPos(int length)
{
    const long start = send(SCI_GETSELECTIONSTART);
    long end = send(SCI_POSITIONRELATIVECODEUNITS, start, qMax(0, length));
    if (end == 0 && length > 0)
        end = send(SCI_GETLENGTH);
    send(SCI_SETSEL, start, end);
    send(SCI_CHOOSECARETX);
}

void EditorPane::setSelectionRange(int start, int end)
{
    send(SCI_SETSEL, positionToByte(start), positionToByte(end));
    send(SCI_CHOOSECARETX);
}

QString EditorPane::selectedContractText() const
{
    const QByteArray bytes = selectedText().toUtf8();
    return toContract(bytes.constData(), bytes.size());
}

void EditorPane::replaceSelectionText(const QString &text)
{
    replaceSelectedText(toInternal(text));
}

void EditorPane::insertWrapped(const QString &open, const QString &close)
{
    const QString o = toInternal(open);
    const QString c = toInternal(close);
    beginUndoAction();
    if (hasSelectedText()) {
        if (c.isEmpty()) {
            replaceSelectedText(o);
        } else {
            const QString selected = selectedText();
            replaceSelectedText(o + selected + c);
            const int caret = byteToPosition(int(send(SCI_GETCURRENTPOS)));
            const int start = caret - int(selected.size()) - int(c.size());
            setSelectionRange(start, start + int(selected.size()));
        }
    } else {
        replaceSelectedText(o + c);
        if (!c.isEmpty())
            setSelectionStartPos(byteToPosition(int(send(SCI_GETCURRENTPOS))) - int(c.size()));
    }
    endUndoAction();
}

// QScintilla's setWrapMode also sets the layout cache, without wrapping to one kept layout that
// every painted line shares: painting the line next to a 10 MB line threw that line's layout
// away, and each caret blink there laid the whole line out again (seconds of work, so a core
// stayed busy). One kept layout per visible line instead; wrapping keeps QScintilla's cache of
// every line. Checked against the layout cache of Scintilla 3.10.1 (QScintilla 2.13.3, built in
// cmake/QScintilla.cmake); look again when that copy changes.
void EditorPane::setWrapMode(WrapMode mode)
{
    QsciScintilla::setWrapMode(mode);
    if (mode == WrapNone)
        send(SCI_SETLAYOUTCACHE, SC_CACHE_PAGE);
}

void EditorPane::scrollToTopLine(int line)
{
    setFirstVisibleLine(qMax(0, line - 1));
}

bool EditorPane::isChanged() const
{
    return send(SCI_CANUNDO) != 0;
}

void EditorPane::setUnchanged()
{
    send(SCI_EMPTYUNDOBUFFER);
    send(SCI_SETSAVEPOINT);
    Q_EMIT textChanged(); // listeners refresh the changed state shown
}

void EditorPane::setBookmark(int n, int line, int column)
{
    Q_ASSERT_X(n >= 0 && n <= 9, "EditorPane::setBookmark", "bookmark number out of range");
    if (n < 0 || n > 9)
        return;
    if (m_bookmarkHandles[n] >= 0)
        send(SCI_MARKERDELETEHANDLE, m_bookmarkHandles[n]);
    m_bookmarkHandles[n] = int(send(SCI_MARKERADD, qMax(0, line - 1), BookmarkMarkerBase + n));
    m_bookmarkColumns[n] = column;
}

void EditorPane::setBookmark(int n)
{
    setBookmark(n, caretLine(), caretColumn());
}

bool EditorPane::hasBookmark(int n) const
{
    return n >= 0 && n <= 9 && m_bookmarkHandles[n] >= 0
           && send(SCI_MARKERLINEFROMHANDLE, m_bookmarkHandles[n]) >= 0;
}

void EditorPane::gotoBookmark(int n)
{
    if (!hasBookmark(n))
        return;
    const int line0 = int(send(SCI_MARKERLINEFROMHANDLE, m_bookmarkHandles[n]));
    setCaret(m_bookmarkColumns[n], line0 + 1);
    ensureLineVisible(line0);
}

void EditorPane::setWordCharTests(CharTest inWord, CharTest startsWord)
{
    m_inWord = std::move(inWord);
    m_startsWord = std::move(startsWord);
}

void EditorPane::setTreeDropHandlers(DropAccept accept, DropAction drop)
{
    m_dropAccept = std::move(accept);
    m_dropAction = std::move(drop);
}

bool EditorPane::event(QEvent *event)
{
    // Scintilla claims every key it has a binding for (Ctrl+L, Ctrl+U, Ctrl+D, ...); a key that a
    // window command owns goes to that command instead.
    if (event->type() == QEvent::ShortcutOverride && !m_windowKeys.isEmpty()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QKeySequence &owned : std::as_const(m_windowKeys)) {
            if (owned.matches(pressed) == QKeySequence::ExactMatch) {
                event->ignore();
                return true;
            }
        }
    }
    return QsciScintilla::event(event);
}

void EditorPane::setSelectionForegroundColor(const QColor &colour)
{
    m_selectionFore = colour;
    showSelectionColours();
}

void EditorPane::setSelectionBackgroundColor(const QColor &colour)
{
    m_selectionBack = colour;
    showSelectionColours();
}

// Without the focus the selection is shown half way to the paper, in the text's own colours,
// so the pane being worked in stands out.
void EditorPane::showSelectionColours()
{
    if (hasFocus()) {
        QsciScintilla::setSelectionForegroundColor(m_selectionFore);
        QsciScintilla::setSelectionBackgroundColor(m_selectionBack);
        return;
    }
    const long bgr = send(SCI_STYLEGETBACK, STYLE_DEFAULT); // Scintilla's 0xBBGGRR
    const QColor pale((m_selectionBack.red() + int(bgr & 0xff)) / 2,
                      (m_selectionBack.green() + int((bgr >> 8) & 0xff)) / 2,
                      (m_selectionBack.blue() + int((bgr >> 16) & 0xff)) / 2);
    send(SCI_SETSELFORE, 0, 0); // the text keeps its own colours
    QsciScintilla::setSelectionBackgroundColor(pale);
}

void EditorPane::focusInEvent(QFocusEvent *event)
{
    showSelectionColours();
    QsciScintilla::focusInEvent(event);
    Q_EMIT entered();
}

void EditorPane::focusOutEvent(QFocusEvent *event)
{
    QsciScintilla::focusOutEvent(event);
    showSelectionColours();
    Q_EMIT exited();
}

void EditorPane::keyPressEvent(QKeyEvent *event)
{
    Q_EMIT keyDown();
    if (moveByWord(event))
        return;
    // Scintilla types the text of any key it has no command for, so Ctrl++ typed "+". A key
    // with Ctrl or Alt reaches its commands without its text. Ctrl and Alt together with a
    // character beyond ASCII is AltGr on some systems (Polish letters): that one is typed.
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & Qt::AltModifier;
    const bool altGr = ctrl && alt && !event->text().isEmpty() && event->text().at(0).unicode() > 0x7f;
    if ((ctrl || alt) && !altGr && !event->text().isEmpty()) {
        QKeyEvent bare(event->type(), event->key(), mods, event->nativeScanCode(), event->nativeVirtualKey(),
                       event->nativeModifiers(), QString(), event->isAutoRepeat(), ushort(event->count()));
        QsciScintilla::keyPressEvent(&bare);
        event->setAccepted(bare.isAccepted());
        return;
    }
    QsciScintilla::keyPressEvent(event);
}

void EditorPane::mousePressEvent(QMouseEvent *event)
{
    Q_EMIT mouseDown();
    QsciScintilla::mousePressEvent(event);
}

// Scintilla in UTF-8 mode takes every non-ASCII letter for a word character, so word selection
// and word moves follow the pane's own predicates instead.
int EditorPane::wordStartBefore(int pos) const
{
    const int line0 = lineFromPos(pos);
    const int lineStart = lineStartPos(line0);
    QString lineText = text(line0);
    int i = pos - lineStart;
    auto cls = [&](int k) {
        const QChar c = lineText.at(k);
        if (c == QLatin1Char(u'\n') || c == QLatin1Char(u'\r') || c.isSpace())
            return CharClass::Space;
        return m_inWord && m_inWord(c) ? CharClass::Word : CharClass::Other;
    };
    if (i == 0)
        return line0 > 0 ? lineStart - 1 : 0;
    while (i > 0 && cls(i - 1) == CharClass::Space)
        --i;
    if (i == 0)
        return lineStart;
    const CharClass c = cls(i - 1);
    while (i > 0 && cls(i - 1) == c)
        --i;
    if (c == CharClass::Word && m_startsWord) {
        // a word cannot start with a digit: step forward to its first possible start
        int j = i;
        while (j < pos - lineStart && !m_startsWord(lineText.at(j)))
            ++j;
        if (j < pos - lineStart)
            i = j;
    }
    return lineStart + i;
}

int EditorPane::wordEndAfter(int pos) const
{
    const int line0 = lineFromPos(pos);
    const int lineStart = lineStartPos(line0);
    QString lineText = text(line0);
    if (lineText.endsWith(QLatin1Char(u'\n')))
        lineText.chop(1);
    int i = pos - lineStart;
    const int n = int(lineText.size());
    if (i >= n)
        return line0 + 1 < int(send(SCI_GETLINECOUNT)) ? lineStartPos(line0 + 1) : lineStart + n;
    auto cls = [&](int k) {
        const QChar c = lineText.at(k);
        if (c.isSpace())
            return CharClass::Space;
        return m_inWord && m_inWord(c) ? CharClass::Word : CharClass::Other;
    };
    const CharClass c = cls(i);
    if (c != CharClass::Space)
        while (i < n && cls(i) == c)
            ++i;
    while (i < n && cls(i) == CharClass::Space)
        ++i;
    return lineStart + i;
}

bool EditorPane::moveByWord(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier
                                                             | Qt::AltModifier | Qt::MetaModifier);
    if (!(mods & Qt::ControlModifier) || (mods & (Qt::AltModifier | Qt::MetaModifier)))
        return false;
    if (event->key() != Qt::Key_Left && event->key() != Qt::Key_Right)
        return false;
    const int caret = byteToPosition(int(send(SCI_GETCURRENTPOS)));
    const int target = event->key() == Qt::Key_Left ? wordStartBefore(caret) : wordEndAfter(caret);
    const long targetByte = positionToByte(target);
    if (mods & Qt::ShiftModifier) {
        send(SCI_SETSEL, send(SCI_GETANCHOR), targetByte); // extend from the anchor
    } else {
        send(SCI_GOTOPOS, targetByte);
    }
    send(SCI_CHOOSECARETX);
    send(SCI_SCROLLCARET);
    return true;
}

void EditorPane::mouseDoubleClickEvent(QMouseEvent *event)
{
    QsciScintilla::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton || !m_inWord)
        return;
    const long clickByte = send(SCI_POSITIONFROMPOINT, long(event->position().x()),
                                long(event->position().y()));
    const int pos = byteToPosition(int(clickByte));
    const int line0 = lineFromPos(pos);
    const int lineStart = lineStartPos(line0);
    const QString lineText = text(line0);
    int i = pos - lineStart;
    const int n = int(lineText.size());
    if (i >= n || !m_inWord(lineText.at(i))) {
        if (i > 0 && i <= n && m_inWord(lineText.at(i - 1)))
            --i;
        else
            return;
    }
    int b = i, e = i;
    while (b > 0 && m_inWord(lineText.at(b - 1)))
        --b;
    while (e < n && m_inWord(lineText.at(e)))
        ++e;
    if (m_startsWord) {
        int s = b;
        while (s < e && !m_startsWord(lineText.at(s)))
            ++s;
        if (s < e && s <= i)
            b = s;
    }
    setSelectionRange(lineStart + b, lineStart + e);
}

bool EditorPane::isTreeDrag(const QDropEvent *event) const
{
    return event->source() && event->source() != this && event->source()->inherits("QTreeView");
}

// Drags from the library and reference trees are the owner's business, text drags Scintilla's.
bool EditorPane::handleTreeDrag(QDragMoveEvent *event)
{
    if (!m_dropAccept || !isTreeDrag(event))
        return false;
    Q_EMIT dragOverPane();
    if (m_dropAccept(event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
    return true;
}

void EditorPane::setFileDropHandlers(FileDropAccept accept, FileDropAction open)
{
    m_fileDropAccept = std::move(accept);
    m_fileDropAction = std::move(open);
}

namespace {
// The first local file a drag carries (a file manager's text/uri-list), or nothing.
QString droppedFile(const QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (!data || !data->hasUrls())
        return QString();
    for (const QUrl &url : data->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return QString();
}
} // namespace

// A file from a file manager opens as a script; refused drops are not inserted as text either.
bool EditorPane::handleFileDrag(QDragMoveEvent *event)
{
    if (!m_fileDropAction || event->source() || droppedFile(event).isEmpty())
        return false;
    Q_EMIT dragOverPane();
    if (m_fileDropAccept && m_fileDropAccept())
        event->acceptProposedAction();
    else
        event->ignore();
    return true;
}

void EditorPane::dragEnterEvent(QDragEnterEvent *event)
{
    if (!handleTreeDrag(event) && !handleFileDrag(event))
        QsciScintilla::dragEnterEvent(event);
}

void EditorPane::dragMoveEvent(QDragMoveEvent *event)
{
    if (!handleTreeDrag(event) && !handleFileDrag(event))
        QsciScintilla::dragMoveEvent(event);
}

void EditorPane::dropEvent(QDropEvent *event)
{
    if (m_dropAction && isTreeDrag(event)) {
        event->acceptProposedAction();
        m_dropAction(event->source());
        return;
    }
    if (m_fileDropAction && !event->source()) {
        const QString path = droppedFile(event);
        if (!path.isEmpty()) {
            if (!m_fileDropAccept || !m_fileDropAccept()) {
                event->ignore();
                return;
            }
            event->acceptProposedAction();
            // The file manager waits for the drop to end: the discard question comes after.
            QMetaObject::invokeMethod(this, [open = m_fileDropAction, path] { open(path); }, Qt::QueuedConnection);
            return;
        }
    }
    QsciScintilla::dropEvent(event);
}
