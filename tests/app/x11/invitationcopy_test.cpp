// The invitations of the session information panel on a real X server: what the controller holds
// of the running session reaches the clipboard, and another program pastes it with xclip; the
// join-instructions popup opens above and left of its button, never off the screen's top left.
#include "tests/app/sessionrig.h"
#include "resources/resources.h"
#include "ui/session/panels/infodialog.h"
#include "ui/session/panels/sessioninformationpanel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QToolButton>

namespace {

// Each test starts a session on the loopback server and shows the main window with the information
// panel, set up as a presenter with rights; SetUp waits until the panel has built the information
// widget that the tests use directly.
class InvitationCopyTest : public ControllerSessionRig {
protected:
    void SetUp() override {
        withTrayIcon = false;
        ControllerSessionRig::SetUp();
        ASSERT_TRUE(startSession(0));
        information = QSharedPointer<SessionInformationPanel>::create();
        sessionWindow({information});
        MainWindow::Instance()->show();
        trayAsPresenterWithRights();
        information->showPanel();
        ASSERT_TRUE(serveEventsUntil([&] { return information->informationWidget() != nullptr; }));
    }
    void TearDown() override {
        information.clear();
        MainWindow::Delete();
        ControllerSessionRig::TearDown();
    }
    // What another program pastes; this process answers the request while xclip runs.
    static QString xclipPaste() {
        QProcess xclip;
        xclip.start(QStringLiteral("xclip"),
                    {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
        if (!xclip.waitForStarted())
            return QStringLiteral("<xclip did not start>");
        // The exit status is not checked: if xclip has not finished within 20 seconds, whatever it
        // has written so far is returned.
        serveEventsUntil([&] { return xclip.state() == QProcess::NotRunning; }, 20000);
        return QString::fromUtf8(xclip.readAllStandardOutput());
    }

    QSharedPointer<SessionInformationPanel> information;
};

TEST_F(InvitationCopyTest, TheSessionIdAndTheInvitationReachOtherPrograms) {
    SessionInformationWidget* widget = information->informationWidget();
    const QString key = controller->getCurrentSessionKey();
    ASSERT_FALSE(key.isEmpty());

    // Menu index 2 copies the bare session key and index 1 the invitation text, as the two
    // expectations check; each paste reads back what the controller put on the clipboard.
    widget->onMenuInvitationChange(2);
    EXPECT_EQ(xclipPaste(), key);

    widget->onMenuInvitationChange(1);
    const QString pasted = xclipPaste();
    EXPECT_EQ(pasted, widget->getEmailBody(true));
    // The join link ends with the session key as sid, followed by a line break.
    EXPECT_TRUE(pasted.contains(QStringLiteral("/?sp=&sid=") + key + QLatin1Char('\n')))
        << pasted.toStdString();
    EXPECT_TRUE(pasted.startsWith(
        QStringLiteral("Please click on the link below to join my Pandello+ session\nhttps://")))
        << pasted.toStdString();
}

TEST(InvitationPopupTest, TheJoinInstructionsSitAboveTheInfoButton) {
    Resources::init();
    QWidget parent;
    auto* widget = new SessionInformationWidget({}, &parent);
    InfoDialog* popup = widget->infoDialog();
    // Away from the corner the popup sits left of the button, 4 pixels apart, with its bottom at
    // the button's top: a button at (900, 600) and a 300 by 200 popup give (596, 400). At (0, 0)
    // that would be off the screen, so (1, 1) is expected.
    const struct {
        QPoint at;
        bool clamped;
    } cases[] = {{QPoint(700, 500), false}, {QPoint(0, 0), true}};
    for (const auto& c : cases) {
        // Hiding first makes each case wait for a fresh exposure of the popup at its new place.
        popup->hide();
        parent.move(c.at);
        parent.show();
        widget->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
        widget->onBtnInfo();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
        const QPoint button = widget->infoButton()->mapToGlobal(QPoint(0, 0));
        const QPoint want = c.clamped ? QPoint(1, 1)
                                      : QPoint(button.x() - popup->width() - 4,
                                               button.y() - popup->height());
        EXPECT_EQ(popup->pos(), want) << c.at.x();
    }
    popup->hide();
}

} // namespace
