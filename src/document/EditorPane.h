// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "highlight/QsciHeaders.h"

#include <array>
#include <QKeySequence>
#include <QList>

#include <functional>

// The editor control every pane uses. Scintilla counts in UTF-8 bytes and keeps two characters
// for CR LF; callers of this class count characters with a line break as one, and exchange text
// with CR LF line ends. The document is kept with LF line ends inside, so a character offset
// (UTF-16 units, like QString) is exactly a position, and the line character index Scintilla
// maintains makes every conversion logarithmic instead of a scan of the text (it is built on the
// first conversion after a new text).
class EditorPane : public QsciScintilla
{
    Q_OBJECT
public:
    explicit EditorPane(QWidget *parent = nullptr);

    // Text exchange, CR LF line ends both ways (a lone CR or LF given in also ends a line).
    QString contractText() const;
    void setContractText(const QString &text); // empties the undo history
    // The same from the panes' own form: UTF-8, LF line ends, no NUL (Utf8WithLf gives it).
    void setPaneUtf8(const QByteArray &bytes);
    void clearPane();                          // the same with an empty text
    int lineCount() const;                     // 0 for an empty pane

    // Caret, 1-based. A column beyond the line's end puts the caret at the end.
    int caretLine() const;
    int caretColumn() const;
    void setCaret(int column, int line);

    // Positions: a line break counts as one.
    int caretPosition() const;
    int selectionStartPos() const;
    int selectionLengthPos() const;
    void setSelectionStartPos(int pos);   // caret there, nothing selected
    void setSelectionLengthPos(int length); // from the current start
    void setSelectionRange(int start, int end);
    QString selectedContractText() const;
    void replaceSelectionText(const QString &text); // caret ends after the inserted text
    int positionToByte(int pos) const;
    int byteToPosition(int byte) const;

    void scrollToTopLine(int line); // 1-based

    // Wraps the selection in two texts (keeping it selected between them), or inserts them at
    // the caret with the caret between; an empty closing text replaces the selection.
    void insertWrapped(const QString &open, const QString &close);

    // Changed state is exactly "undo history not empty".
    bool isChanged() const;
    void setUnchanged();

    bool insertMode() const { return !overwriteMode(); }

    // Bookmarks 0..9, each a line (following edits) and a column.
    void setBookmark(int n, int line, int column);
    Q_INVOKABLE void setBookmark(int n); // at the caret (key assignments)
    Q_INVOKABLE void gotoBookmark(int n);
    bool hasBookmark(int n) const;

    // The two word-character predicates (on a character, not a byte).
    using CharTest = std::function<bool(QChar)>;
    void setWordCharTests(CharTest inWord, CharTest startsWord);

    // Tree drops: the owner decides which sources it accepts and what a drop does.
    using DropAccept = std::function<bool(QObject *source)>;
    using DropAction = std::function<void(QObject *source)>;
    void setTreeDropHandlers(DropAccept accept, DropAction drop);
    // Files dragged from a file manager: `accept` says whether file drops are taken at all, `open`
    // gets the first local file dropped, once the drop is over (it may ask questions).
    using FileDropAccept = std::function<bool()>;
    using FileDropAction = std::function<void(const QString &path)>;
    void setFileDropHandlers(FileDropAccept accept, FileDropAction open);

    // Keys the window's commands own: the pane does not claim them for its own key table.
    void setWindowKeys(QList<QKeySequence> keys) { m_windowKeys = std::move(keys); }

    // The colours given are those of the selection in the pane with the focus; without the
    // focus a paler one is shown.
    void setSelectionForegroundColor(const QColor &colour) override;
    void setSelectionBackgroundColor(const QColor &colour) override;

    // Wrapping as QScintilla does it, keeping the laid-out lines of the visible page.
    void setWrapMode(WrapMode mode) override;

    // Scintilla's completion list and call tip. An item is "text\timage", the image registered
    // with registerImage(); choosing one inserts nothing but says what was chosen and where the
    // typed part it replaces starts.
    QByteArray caretLineUtf8() const; // the caret's line up to the caret
    int caretLineIndex() const;       // 0-based
    QByteArray utf8Text() const;
    void showCompletionList(int typed, const QStringList &items);
    QString currentCompletion() const;
    void showCallTip(int position, const QString &text);
    void cancelCallTip();
    QString callTipText() const; // empty unless a tip is shown

    QString rememberedSearchText() const { return m_searchText; }
    void setRememberedSearchText(const QString &text) { m_searchText = text; }

Q_SIGNALS:
    void entered();           // gained the keyboard focus
    void exited();            // lost it
    void keyDown();
    void mouseDown();
    void dragOverPane();      // something is dragged over this pane
    void gutterClicked(int line); // 1-based
    void completionChosen(const QString &text, int typedStart);

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private Q_SLOTS:
    void listItemChosen(const char *text, int byte);

private:
    long send(unsigned int msg, unsigned long w = 0, long l = 0) const;
    bool isTreeDrag(const QDropEvent *event) const;
    bool handleTreeDrag(QDragMoveEvent *event);
    bool handleFileDrag(QDragMoveEvent *event);
    void dropLineIndexes();
    void ensureLineIndex() const;
    int lineFromPos(int pos) const;
    int lineStartPos(int line0) const;
    bool moveByWord(QKeyEvent *event);
    int wordStartBefore(int pos) const;
    int wordEndAfter(int pos) const;
    void showSelectionColours();

    std::array<int, 10> m_bookmarkHandles;
    std::array<int, 10> m_bookmarkColumns;
    CharTest m_inWord;
    CharTest m_startsWord;
    DropAccept m_dropAccept;
    DropAction m_dropAction;
    FileDropAccept m_fileDropAccept;
    FileDropAction m_fileDropAction;
    QString m_searchText;
    QString m_callTip;
    QList<QKeySequence> m_windowKeys;
    QColor m_selectionFore;
    QColor m_selectionBack;
    // The last caret column worked out: a later one on the same line counts on from there.
    struct ColumnMark {
        long line = -1;
        long byte = 0;
        long units = 0; // UTF-16 code units from the line's start to `byte`
    };
    mutable ColumnMark m_column;
};
