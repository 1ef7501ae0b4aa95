// SPDX-License-Identifier: GPL-3.0-or-later
// The editor settings file shared by running copies: each copy writes only what it changed,
// over what the other copies wrote meanwhile.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "highlight/EditorSettingsFile.h"
#include "highlight/SettingsStream.h"

using Change = std::function<void(EditorSettings &)>;
Q_DECLARE_METATYPE(Change)

namespace {

std::optional<EditorSettings> onDisk(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return SettingsStream::read(file.readAll());
}

void setFontSize(EditorSettings &s) { s.fontSize = 14; }
void setFontName(EditorSettings &s) { s.fontName = u"DejaVu Sans Mono"_qs; }
void wrapOn(EditorSettings &s) { s.setOption(EditorOption::WordWrap, true); }
void gutterOff(EditorSettings &s) { s.setOption(EditorOption::ShowGutter, false); }
void recolourStyle1(EditorSettings &s) { s.styles[1].foreground = PlatformColor::fromRgb(200, 0, 0); }
void recolourStyle2(EditorSettings &s) { s.styles[2].bold = !s.styles[2].bold; }
void addTemplate(EditorSettings &s) { s.codeTemplates.append({u"petla"_qs, u"for"_qs, u"fo"_qs, u"for (;;) {}"_qs}); }

} // namespace

class TestEditorSettingsFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Two copies start from the same file; the first confirms its change, then the second: the
    // file holds both, and the second copy sees the first one's too.
    void twoCopiesBothKept_data()
    {
        QTest::addColumn<Change>("first");
        QTest::addColumn<Change>("second");
        QTest::newRow("font size, font name") << Change(setFontSize) << Change(setFontName);
        QTest::newRow("two option bits") << Change(wrapOn) << Change(gutterOff);
        QTest::newRow("two styles") << Change(recolourStyle1) << Change(recolourStyle2);
        QTest::newRow("template, option") << Change(addTemplate) << Change(wrapOn);
    }
    void twoCopiesBothKept()
    {
        QFETCH(Change, first);
        QFETCH(Change, second);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"editsett.dat"_qs);
        const EditorSettings start = EditorSettings::defaults();
        QString error;
        {
            EditorSettingsFile seed(path);
            EditorSettings s = start;
            QCOMPARE(seed.read(s), EditorSettingsFile::Read::Missing);
            QVERIFY(!seed.changedSince(s));
            s.fontSize = 11; // a file that exists, written by an earlier run
            QVERIFY2(seed.write(s, nullptr, &error), qPrintable(error));
        }
        EditorSettingsFile fileA(path), fileB(path);
        EditorSettings a = start, b = start;
        QCOMPARE(fileA.read(a), EditorSettingsFile::Read::Loaded);
        QCOMPARE(fileB.read(b), EditorSettingsFile::Read::Loaded);

        first(a);
        second(b);
        EditorSettings writtenA, writtenB;
        QVERIFY(fileA.write(a, &writtenA, &error));
        QVERIFY(fileB.write(b, &writtenB, &error));

        EditorSettings both = a;
        second(both);
        const std::optional<EditorSettings> result = onDisk(path);
        QVERIFY(result);
        QVERIFY(*result == both);
        QVERIFY(writtenB == both);
        QVERIFY(!fileB.changedSince(writtenB));
        // The first copy, exiting later without another change, writes nothing over it.
        QVERIFY(!fileA.changedSince(a));
    }

    // The same setting changed by both: the later confirmation wins, nothing else is touched.
    void sameSettingLaterWins()
    {
        const EditorSettings base = EditorSettings::defaults();
        EditorSettings mine = base, theirs = base;
        mine.fontSize = 20;
        theirs.fontSize = 8;
        theirs.fontName = u"Mono"_qs;
        const EditorSettings merged = EditorSettingsFile::merge(base, mine, theirs);
        QCOMPARE(merged.fontSize, 20);
        QCOMPARE(merged.fontName, u"Mono"_qs);
    }

    // A damaged file is written again at the next write even without a change; a missing one
    // only when something changed.
    void damagedFileRewritten()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"editsett.dat"_qs);
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("no settings stream");
        }
        EditorSettingsFile file(path);
        EditorSettings s = EditorSettings::defaults();
        QCOMPARE(file.read(s), EditorSettingsFile::Read::Damaged);
        QVERIFY(s == EditorSettings::defaults());
        QVERIFY(file.changedSince(s));
        QVERIFY(file.write(s, nullptr));
        QVERIFY(onDisk(path) && *onDisk(path) == s);
        QVERIFY(!file.changedSince(s));
    }
};

QTEST_GUILESS_MAIN(TestEditorSettingsFile)
#include "tst_editorsettingsfile.moc"
