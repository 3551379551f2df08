// Every kind of window the program opens while its main window stays on top, under openbox:
// each is stacked above the main window as the window manager reports it, not merely visible.
#include "tests/support/windowmanager.h"
#include "tests/ui/session/sessionpanelsfixture.h"

#include "ui/session/dialogs/remotecontrolrequestdialog.h"
#include "ui/session/panels/sessioninformationwidget.h"

#include <QAction>
#include <QColorDialog>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace {

using W = SessionInformationWidget;

// The main window is kept always on top at a fixed place; participant 1 organizes, 2 presents and
// 3 only views, and the session information widget is shown inside the main window.
class DialogStackingX11 : public SessionPanelsFixture {
protected:
    void SetUp() override {
        SessionPanelsFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(windowmanager::start(openbox));
        main = MainWindow::Instance();
        main->setGeometry(400, 200, 250, 500);
        main->setMainWndAlwaysOnTop(true);
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.data()));
        // Olga (1) organizes, Pia (2) presents, Cy (3) views.
        const char* names[] = {"Olga", "Pia", "Cy"};
        for (int id = 1; id <= 3; ++id)
            listed(id, QLatin1String(names[id - 1]), true, id == 2)->organizer = id == 1;
        widget = std::make_unique<W>(QSharedPointer<Panel>(), main->centralWidget());
        widget->show();
    }
    void TearDown() override {
        // The hook is cleared first, so no dialog opened during teardown runs a lambda from the
        // finished test.
        MessagePrompt::setDialogHook({});
        widget.reset();
        main.reset();
        SessionPanelsFixture::TearDown();
        windowmanager::stop(openbox);
    }
    void choose(int id) {
        // Selects the row for that participant id, which the widget's menu actions and handlers
        // act on.
        widget->participantsView()->setCurrentItem(widget->itemToRenameFound(id));
    }

    QProcess openbox;
    QSharedPointer<MainWindow> main;
    std::unique_ptr<W> widget;
};

TEST_F(DialogStackingX11, EveryKindOfDialogOpensAboveTheMainWindowKeptOnTop) {
    struct Case {
        const char* name;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"a message box for the main window (Disconnect)",
         [&] {
             // As presenter 2, not an organizer, disconnecting participant 3 brings up a message
             // box for the main window.
             own = 2;
             organizer = false;
             choose(3);
             widget->onDisconnect();
         }},
        {"a message box without parent",
         [] {
             MessagePrompt::ask(nullptr, QStringLiteral("Pandello+"),
                                QStringLiteral("Please enter your name."),
                                QMessageBox::Information, QMessageBox::Ok);
         }},
        {"an input dialog (Rename)",
         [&] {
             // As organizer 1, renaming participant 3 opens an input dialog.
             own = 1;
             organizer = true;
             choose(3);
             widget->onRename();
         }},
        {"the colour dialog made without parent",
         [&] {
             choose(3);
             widget->menuAction(W::ItemColor)->trigger();
         }},
        {"a request dialog kept on top",
         [] {
             RemoteControlRequestDialog request(QStringLiteral("Cy"), nullptr);
             MessagePrompt::run(request);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int shown = 0;
        bool above = false;
        QString seen;
        // Runs once for each dialog shown: waits for it to be exposed, polls the window manager's
        // stacking for up to 5 s, writes the stacking order in hex for a failure message, then
        // rejects the dialog so the open call returns.
        MessagePrompt::setDialogHook([&](QDialog& dialog) {
            ++shown;
            if (QTest::qWaitForWindowExposed(&dialog))
                above = serveEventsUntil(
                    [&] { return windowmanager::stackedAbove(dialog, *main); }, 5000);
            seen = QStringLiteral("dialog %1, main window %2, bottom to top:")
                       .arg(dialog.winId(), 0, 16)
                       .arg(main->winId(), 0, 16);
            for (WId id : windowmanager::stackingOrder())
                seen += QStringLiteral(" %1").arg(id, 0, 16);
            dialog.reject();
        });
        c.open();
        // Each case must show exactly one dialog, so a case that opens none cannot pass on a stale
        // above flag.
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(above) << seen.toStdString();
    }
}

} // namespace
