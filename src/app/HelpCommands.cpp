// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HelpCommands.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QToolButton>

#include "workbench/CommandNames.h"
#include "workbench/CommandTable.h"
#include "app/HelpViewer.h"
#include "app/MainWindow.h"
#include "platform/DialogButtons.h"

namespace {
// QPointer clears these guards when the window or viewer is destroyed, so the checks below never
// use a deleted object.
QPointer<QWidget> g_owner;
QPointer<HelpViewer> g_viewer;

constexpr int KeysTopic = 320;
constexpr int BuiltInLibraryTopic = 400;
constexpr int ElementsTopic = 497;

// setParent hides a widget and can move it, so the geometry and visibility are saved first and
// restored after. Qt::Window keeps the viewer a separate window under its new parent.
void moveViewerTo(QWidget *parent)
{
    if (!g_viewer || g_viewer->parentWidget() == parent)
        return;
    const QRect geometry = g_viewer->geometry();
    const bool visible = g_viewer->isVisible();
    g_viewer->setParent(parent, Qt::Window);
    g_viewer->setGeometry(geometry);
    g_viewer->setVisible(visible);
}

// A modal dialog blocks every window but its own: while one is open the help window belongs to
// it, so its "Pomoc" page can be read and followed, and returns to the main window after.
class ModalGuest final : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // When the modal dialog that now holds the viewer hides, this filter is removed from it
        // and the viewer goes back to the main window. The event is never consumed.
        if (event->type() == QEvent::Hide && g_viewer && g_viewer->parentWidget() == watched) {
            watched->removeEventFilter(this);
            moveViewerTo(g_owner);
        }
        return false;
    }
};

ModalGuest *modalGuest()
{
    // One guest is made on first use and parented to the application, so it lasts until the
    // application ends.
    static QPointer<ModalGuest> guest;
    if (!guest)
        guest = new ModalGuest(qApp);
    return guest;
}
} // namespace

namespace Help {

HelpViewer *viewer()
{
    QWidget *modal = QApplication::activeModalWidget();
    // The viewer's parent is the active modal dialog if there is one, otherwise the main window.
    // The viewer is made once and then only moved between parents.
    QWidget *parent = modal ? modal : g_owner.data();
    if (!g_viewer)
        g_viewer = new HelpViewer(parent);
    else
        moveViewerTo(parent);
    if (modal)
        modal->installEventFilter(modalGuest());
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
    // For a different window, the old viewer is deleted (a null QPointer deletes nothing), so the
    // next viewer() call makes one under the new owner.
    if (g_owner != &window) {
        delete g_viewer;
        g_owner = &window;
    }
    CommandTable &c = window.commands();
    c.bind(CommandName::MMNU_H_Help, [](QAction *) { Help::openContents(); });
    c.bind(CommandName::MMNU_P_Search, [](QAction *) { Help::openIndex(); });
    c.bind(CommandName::MMNU_P_Using, [](QAction *) { Help::openHelpOnHelp(); });
    c.bind(CommandName::MMNU_HLP_Keys, [](QAction *) { Help::openTopic(KeysTopic); });

    const struct {
        QLatin1StringView name;
        int topic;
    } buttons[] = {{ComponentName::BTN_BuilIn_Help, BuiltInLibraryTopic},
                   {ComponentName::BTN_Func_Help, ElementsTopic},
                   {ComponentName::BTN_Lang_Help, ElementsTopic}};
    for (const auto &b : buttons) {
        auto *button = window.findChild<QToolButton *>(b.name);
        // The "helpInstalled" property stops a second InstallHelp on the same window from
        // connecting a button twice. A button that is missing from the window is skipped.
        if (!button || button->property("helpInstalled").toBool())
            continue;
        button->setProperty("helpInstalled", true);
        const int topic = b.topic;
        QObject::connect(button, &QToolButton::clicked, &window, [topic] { Help::openTopic(topic); });
    }
    // Dialogs' "&Pomoc" buttons then open topics through the same help window.
    DialogButtons::setHelpOpener(&Help::openTopic);
}
