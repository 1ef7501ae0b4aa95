// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HelpViewer.h"

#include <QFile>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Pages load through this URL form, while readResource reads the same files through the ":/help/"
// path.
const QString HelpRoot = QStringLiteral("qrc:/help/");
const QString ContentsPage = QStringLiteral("index.html");
const QString HelpOnHelpPage = QStringLiteral("pomoc_pomocy.html");

// A missing or unreadable resource gives an empty string. The catalogue then has empty lists, and
// the page title comes out empty.
QString readResource(const QString &name)
{
    QFile f(QStringLiteral(":/help/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// Enter in the key field opens the keyword chosen in the list.
class EnterFilter final : public QObject
{
public:
    EnterFilter(QObject *parent, std::function<void()> onEnter)
        : QObject(parent)
        , m_onEnter(std::move(onEnter))
    {
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Only Return and Enter presses are consumed; every other key reaches the line edit as
        // usual.
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        m_onEnter();
        return true;
    }

private:
    std::function<void()> m_onEnter;
};
} // namespace

HelpViewer::HelpViewer(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("prawe"));
    setWindowTitle(QStringLiteral("Pomoc programu Notarion"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/pomoc.svg")));
    // The catalogue is parsed once per viewer. The contents tree and the index list below are
    // built from it.
    m_catalogue = HelpCatalogue::parse(readResource(QStringLiteral("topics.txt")),
                                       readResource(QStringLiteral("keywords.txt")), readResource(ContentsPage));

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    // Relative names used by the pages are looked up under the help resources.
    m_browser->setSearchPaths({QStringLiteral(":/help")});
    // Links to outside addresses open outside the viewer, while help pages open in the browser
    // itself.
    m_browser->setOpenExternalLinks(true);

    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("HelpToolbar"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addAction(QStringLiteral("Spis &treści"), this, &HelpViewer::showContents);
    // The Indeks button keeps whatever key is already typed in the field.
    bar->addAction(QStringLiteral("&Indeks"), this, [this] { showIndex(m_key->text()); });
    QAction *back = bar->addAction(QStringLiteral("W&stecz"), m_browser, &QTextBrowser::backward);
    QAction *forward = bar->addAction(QStringLiteral("&Naprzód"), m_browser, &QTextBrowser::forward);
    bar->addAction(QStringLiteral("&Jak korzystać z pomocy"), this, &HelpViewer::showHelpOnHelp);
    // Back and forward start disabled and then follow the browser's history signals.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("HelpTabs"));
    m_contents = new QTreeWidget(m_tabs);
    m_contents->setObjectName(QStringLiteral("HelpContents"));
    m_contents->setHeaderHidden(true);
    m_tabs->addTab(m_contents, QStringLiteral("Spis treści"));

    auto *indexPage = new QWidget(m_tabs);
    indexPage->setObjectName(QStringLiteral("HelpIndexPage"));
    auto *label = new QLabel(QStringLiteral("&Wpisz pierwsze litery szukanego słowa:"), indexPage);
    label->setWordWrap(true);
    m_key = new QLineEdit(indexPage);
    m_key->setObjectName(QStringLiteral("HelpIndexKey"));
    label->setBuddy(m_key);
    m_index = new QListWidget(indexPage);
    m_index->setObjectName(QStringLiteral("HelpIndexList"));
    auto *show = new QPushButton(QStringLiteral("Wy&świetl"), indexPage);
    show->setObjectName(QStringLiteral("HelpIndexShow"));
    auto *indexLayout = new QVBoxLayout(indexPage);
    indexLayout->addWidget(label);
    indexLayout->addWidget(m_key);
    indexLayout->addWidget(m_index, 1);
    indexLayout->addWidget(show, 0, Qt::AlignRight);
    m_tabs->addTab(indexPage, QStringLiteral("Indeks"));

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    // The starting widths of 230 and 530 fit the 780-pixel window. The stretch factor gives any
    // extra width to the browser.
    splitter->setSizes({230, 530});
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(splitter, 1);
    resize(780, 540);

    buildContents();
    buildIndex();
    // Both activation and a single click open a page. Section headings carry no file, so clicking
    // them does nothing.
    connect(m_contents, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) {
        const QString file = item->data(0, Qt::UserRole).toString();
        if (!file.isEmpty())
            showPage(file);
    });
    connect(m_contents, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        const QString file = item->data(0, Qt::UserRole).toString();
        if (!file.isEmpty())
            showPage(file);
    });
    connect(m_key, &QLineEdit::textEdited, this, &HelpViewer::keyTyped);
    m_key->installEventFilter(new EnterFilter(this, [this] { openSelectedKeyword(); }));
    connect(m_index, &QListWidget::itemActivated, this, &HelpViewer::openSelectedKeyword);
    connect(show, &QPushButton::clicked, this, &HelpViewer::openSelectedKeyword);
}

void HelpViewer::buildContents()
{
    // The top item opens the contents page itself. Section headings get no data, so only their
    // links open pages.
    auto *top = new QTreeWidgetItem(m_contents, {QStringLiteral("Pomoc programu Notarion")});
    top->setData(0, Qt::UserRole, ContentsPage);
    for (const HelpCatalogue::Section &section : m_catalogue.contents) {
        auto *heading = new QTreeWidgetItem(m_contents, {section.heading});
        for (const HelpCatalogue::Link &link : section.links) {
            auto *item = new QTreeWidgetItem(heading, {link.title});
            item->setData(0, Qt::UserRole, link.file);
        }
    }
    m_contents->expandAll();
}

void HelpViewer::buildIndex()
{
    // Keywords are counted ignoring case. A keyword used more than once gets its page title
    // appended to tell the entries apart, for example "Pętla (title of page A)" and "Pętla (title
    // of page B)".
    QHash<QString, int> uses;
    for (const HelpCatalogue::Keyword &k : m_catalogue.keywords)
        ++uses[k.keyword.toLower()];
    QHash<QString, QString> titles;
    for (const HelpCatalogue::Keyword &k : m_catalogue.keywords) {
        QString text = k.keyword;
        if (uses.value(k.keyword.toLower()) > 1) {
            // Titles are kept per file, so each page is read at most once however many keywords
            // point to it.
            if (!titles.contains(k.file))
                titles.insert(k.file, HelpCatalogue::pageTitle(readResource(k.file)));
            text += QStringLiteral(" (%1)").arg(titles.value(k.file));
        }
        // Rows follow m_catalogue.keywords one for one, and keyTyped relies on that: a keyword's
        // index is its row.
        auto *item = new QListWidgetItem(text, m_index);
        item->setData(Qt::UserRole, k.file);
    }
}

void HelpViewer::keyTyped(const QString &key)
{
    // An empty key, or one that no keyword starts with, leaves nothing current. Enter and
    // "Wyświetl" then do nothing.
    const int row = key.isEmpty() ? -1 : m_catalogue.firstKeywordStartingWith(key);
    if (row < 0) {
        m_index->clearSelection();
        m_index->setCurrentRow(-1);
        return;
    }
    m_index->setCurrentRow(row);
    // The match is scrolled to the top, so the keywords that follow it are in view.
    m_index->scrollToItem(m_index->item(row), QAbstractItemView::PositionAtTop);
}

void HelpViewer::openSelectedKeyword()
{
    // The page opens only when the current item is also selected. After keyTyped clears the
    // selection, nothing opens.
    if (QListWidgetItem *item = m_index->currentItem(); item && item->isSelected())
        showPage(item->data(Qt::UserRole).toString());
}

void HelpViewer::bringUp()
{
    show();
    // show() alone does not restore a minimized window, so showNormal() does that before the
    // window is raised and activated.
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void HelpViewer::showPage(const QString &target)
{
    // The target may carry an anchor ("page.html#anchor"), which goes into the URL as its
    // fragment.
    m_browser->setSource(QUrl(HelpRoot + target));
    bringUp();
}

void HelpViewer::showContents()
{
    m_tabs->setCurrentIndex(0);
    showPage(ContentsPage);
}

void HelpViewer::showIndex(const QString &key)
{
    // This switches to the index tab and fills the key, but leaves the page in the browser as it
    // was.
    m_tabs->setCurrentIndex(1);
    m_key->setText(key);
    keyTyped(key);
    bringUp();
    m_key->setFocus();
}

void HelpViewer::showHelpOnHelp()
{
    showPage(HelpOnHelpPage);
}

void HelpViewer::showTopic(int topic)
{
    const QString target = m_catalogue.targetOf(topic);
    // An unknown topic number falls back to the contents page rather than showing nothing.
    if (target.isEmpty())
        showContents();
    else
        showPage(target);
}

QString HelpViewer::currentPage() const
{
    const QUrl url = m_browser->source();
    // The result has the same form as a topic target; for example, "qrc:/help/a.html#b" gives
    // "a.html#b".
    QString page = url.path().section(QLatin1Char('/'), -1);
    if (url.hasFragment())
        page += QLatin1Char('#') + url.fragment();
    return page;
}
