#include "app/HelpCommands.h"

#include <QAction>
#include <QPointer>
#include <QToolButton>

#include "app/CommandTable.h"
#include "app/HelpViewer.h"
#include "app/MainWindow.h"
#include "platform/DialogButtons.h"

namespace {
QPointer<QWidget> g_owner;
QPointer<HelpViewer> g_viewer;

constexpr int KeysTopic = 320;
constexpr int BuiltInLibraryTopic = 400;
constexpr int ElementsTopic = 497;
} // namespace

namespace Help {

HelpViewer *viewer()
{
    if (!g_viewer)
        g_viewer = new HelpViewer(g_owner);
    return g_viewer;
}

void openTopic(int topic)
{
    viewer()->showTopic(topic);
}

void openContents()
{
    viewer()->showContents();
}

void openIndex()
{
    viewer()->showIndex(QString());
}

void openHelpOnHelp()
{
    viewer()->showHelpOnHelp();
}

} // namespace Help

void InstallHelp(MainWindow &window)
{
    if (g_owner != &window) {
        delete g_viewer;
        g_owner = &window;
    }
    CommandTable &c = window.commands();
    c.bind(QStringLiteral("MMNU_H_Help"), [](QAction *) { Help::openContents(); });
    c.bind(QStringLiteral("MMNU_P_Search"), [](QAction *) { Help::openIndex(); });
    c.bind(QStringLiteral("MMNU_P_Using"), [](QAction *) { Help::openHelpOnHelp(); });
    c.bind(QStringLiteral("MMNU_HLP_Keys"), [](QAction *) { Help::openTopic(KeysTopic); });

    const struct {
        const char *name;
        int topic;
    } buttons[] = {{"BTN_BuilIn_Help", BuiltInLibraryTopic},
                   {"BTN_Func_Help", ElementsTopic},
                   {"BTN_Lang_Help", ElementsTopic}};
    for (const auto &b : buttons) {
        auto *button = window.findChild<QToolButton *>(QString::fromLatin1(b.name));
        if (!button || button->property("helpInstalled").toBool())
            continue;
        button->setProperty("helpInstalled", true);
        const int topic = b.topic;
        QObject::connect(button, &QToolButton::clicked, &window, [topic] { Help::openTopic(topic); });
    }
    DialogButtons::setHelpOpener(&Help::openTopic);
}
