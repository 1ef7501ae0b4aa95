// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "navigation/PlaceholderText.h"

#include <optional>

using namespace Qt::Literals::StringLiterals;

class TestPlaceholderText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The split happens at the first ".." only when text stands on both sides of it. Otherwise the
    // text goes to open unchanged and close is empty.
    void split_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("close");
        QTest::newRow("method") << u"history.back(..)"_s << u"history.back("_s << u")"_s;
        QTest::newRow("quoted") << u"window.alert(\"..\")"_s << u"window.alert(\""_s << u"\")"_s;
        QTest::newRow("index") << u"document.forms[..]"_s << u"document.forms["_s << u"]"_s;
        QTest::newRow("first of two pairs")
            << u"window.open(\"..\", \"\")"_s << u"window.open(\""_s << u"\", \"\")"_s;
        QTest::newRow("event attribute") << u"onClick=\"..\""_s << u"onClick=\""_s << u"\""_s;
        QTest::newRow("no placeholder") << u"location.href"_s << u"location.href"_s << QString();
        // A ".." at either end, or as the whole text, is not a placeholder, so nothing is split.
        QTest::newRow("nothing before") << u"..x"_s << u"..x"_s << QString();
        QTest::newRow("nothing after") << u"x.."_s << u"x.."_s << QString();
        QTest::newRow("only the placeholder") << u".."_s << u".."_s << QString();
        // In "a...b" the first pair is at index 1, so open is "a" and the third dot starts the
        // close part ".b".
        QTest::newRow("three dots split at the first pair") << u"a...b"_s << u"a"_s << u".b"_s;
        // The text is not trimmed; the trailing blank survives.
        QTest::newRow("trailing blank kept") << u"document.link.target "_s
                                             << u"document.link.target "_s << QString();
        QTest::newRow("empty") << QString() << QString() << QString();
    }

    void split()
    {
        QFETCH(QString, text);
        QFETCH(QString, open);
        QFETCH(QString, close);
        // SplitPlaceholder returns both parts as a pair, unpacked here.
        const auto [gotOpen, gotClose] = SplitPlaceholder(text);
        QCOMPARE(gotOpen, open);
        QCOMPARE(gotClose, close);
    }

    // A root never gives insert text. A group gives its name only when forDrop is true, and every
    // other text is inserted as it stands.
    void insertText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isRoot");
        QTest::addColumn<bool>("forDrop");
        QTest::addColumn<std::optional<QString>>("expected");
        const std::optional<QString> none;
        QTest::newRow("root, click") << u"JavaScript"_s << true << false << none;
        QTest::newRow("root, drop") << u"Events"_s << true << true << none;
        QTest::newRow("group, click") << u"Window"_s << false << false << none;
        QTest::newRow("group with blanks, click") << u"Reserved words"_s << false << false << none;
        QTest::newRow("group, click, last name") << u"Frame"_s << false << false << none;
        QTest::newRow("group, drop") << u"Window"_s << false << true
                                     << std::optional<QString>(u"Window"_s);
        QTest::newRow("keyword") << u"var"_s << false << false << std::optional<QString>(u"var"_s);
        // Group names match exactly and with case, so "window" and "Window " are plain texts that
        // insert themselves.
        QTest::newRow("case differs") << u"window"_s << false << false
                                      << std::optional<QString>(u"window"_s);
        QTest::newRow("group name with blank") << u"Window "_s << false << false
                                               << std::optional<QString>(u"Window "_s);
        // VBScript's "Date" is a leaf, since the group is named "Date and time".
        QTest::newRow("VBScript Date is no group") << u"Date"_s << false << false
                                                   << std::optional<QString>(u"Date"_s);
    }

    void insertText()
    {
        QFETCH(QString, text);
        QFETCH(bool, isRoot);
        QFETCH(bool, forDrop);
        QFETCH(std::optional<QString>, expected);
        QCOMPARE(ReferenceInsertText(text, isRoot, forDrop), expected);
    }

    void groupNames()
    {
        // All 14 group names used in the catalogue tree must be recognized.
        const QStringList names = {
            u"Window"_s, u"History"_s, u"Location"_s, u"Document"_s, u"Math"_s,
            u"String"_s, u"Reserved words"_s, u"Navigator"_s, u"Plugins"_s,
            u"Date and time"_s, u"Form"_s, u"Image"_s, u"Link"_s, u"Frame"_s,
        };
        for (const QString &name : names)
            QVERIFY2(IsReferenceGroupName(name), qPrintable(name));
        // Root names, a lowercase leaf name, a wrong-case group name and the empty string are not
        // group names.
        for (const QString &other : {u"JavaScript"_s, u"Events"_s, u"name"_s, u"MATH"_s, QString()})
            QVERIFY2(!IsReferenceGroupName(other), qPrintable(other));
    }
};

// Runs without any QApplication.
QTEST_GUILESS_MAIN(TestPlaceholderText)
#include "tst_placeholder_text.moc"
