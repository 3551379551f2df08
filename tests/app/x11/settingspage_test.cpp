// The settings page in the main window on a real X server, typed into with xdotool as a user
// would: the manual proxy's address and port, each field left with Tab, the notice following the
// reachability test against a closed port and a running tinyproxy, and config.ini holding what
// was typed.
#include "app/application/application.h"
#include "app/controller/vesk.h"
#include "tests/config/configtestsupport.h"
#include "tests/support/loopback.h"
#include "tests/support/proxyprocess.h"
#include "tests/support/serveevents.h"
#include "tests/support/windowmanager.h"
#include "ui/settings/settingspanel.h"
#include "ui/shell/inputwidgets.h"
#include "ui/shell/mainwindow.h"
#include "tests/app/x11/runprogram.h"

#include <QCheckBox>
#include <QLabel>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using AP = ConfigurationManager::ApplicationSettings;

class SettingsPageX11Test : public ::testing::Test {
protected:
    void SetUp() override {
        Application::installShellHooks();
        controller = Vesk::Instance();
        ConfigurationManager& store = controller->getConfigurationManager();
        store.setAppSetting(AP::ITEM_WEB_PROXY_SOURCE, 3, AP::GROUP_LAST_CONFIG_SETTINGS);
        window = MainWindow::Instance();
        panel = window->getPanel(Panel::PanelID::Settings);
        if (!panel) {
            panel = QSharedPointer<SettingsPanel>::create();
            window->registerPanel(panel);
        }
        window->show();
        panel->showPanel();
        window->activateWindow();
        ASSERT_TRUE(serveEventsUntil([&] { return window->isActiveWindow(); }));
    }
    void TearDown() override {
        window->hide();
        panel.clear();
        window.clear();
        MainWindow::Delete();
        controller.clear();
        Vesk::Delete();
        MainWindow::setHooks({});
    }
    QWidget* field(const char* name) {
        return window->findChild<QCustomLineEdit*>(QLatin1String(name));
    }
    // Clicks the widget once the pointer is over it. After its flags change the window shows
    // again, and the window manager may place it a moment after it is exposed: the pointer
    // follows the widget's place as the program learns it, until the widget has the pointer.
    void click(QWidget* target) {
        QPoint pointed;
        ASSERT_TRUE(serveEventsUntil([&] {
            const QPoint at = target->mapToGlobal(target->rect().center());
            if (at != pointed) {
                pointed = at;
                xdotool({QStringLiteral("mousemove"), QString::number(at.x()),
                         QString::number(at.y())});
            }
            return target->underMouse();
        })) << qPrintable(target->objectName());
        xdotool({QStringLiteral("click"), QStringLiteral("1")});
    }
    // Clicks into the field, types the text and leaves with Tab.
    void typeInto(const char* name, const QString& text) {
        QWidget* target = field(name);
        ASSERT_TRUE(target) << name;
        ASSERT_NO_FATAL_FAILURE(click(target));
        ASSERT_TRUE(serveEventsUntil([&] { return target->hasFocus(); })) << name;
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")});
        xdotool({QStringLiteral("type"), text});
        xdotool({QStringLiteral("key"), QStringLiteral("Tab")});
        ASSERT_TRUE(serveEventsUntil([&] { return !target->hasFocus(); })) << name;
    }
    bool testEnded() {
        auto* page = window->findChild<SettingsWidget*>();
        return serveEventsUntil([&] { return page && !page->manualTestSocket(); }, 15000);
    }
    QLabel* notice() { return window->findChild<QLabel*>(QStringLiteral("m_lblErrManual")); }
    QString stored(const QString& key,
                   const QString& group = QStringLiteral("APPLICATION_SETTINGS/LAST_CONFIG_SETTINGS/")) {
        QSettings file(controller->getConfigurationManager().getSettingsFilePath(),
                       QSettings::IniFormat);
        return file.value(group + key).toString();
    }

    TempHome home;
    QSharedPointer<Vesk> controller;
    QSharedPointer<MainWindow> window;
    QSharedPointer<Panel> panel;
};

TEST_F(SettingsPageX11Test, TypedAddressAndPortAreTestedAndStored) {
    if (!ProxyProcess::haveTinyproxy())
        GTEST_SKIP() << "tinyproxy is not installed";
    ProxyProcess tinyproxy;
    ASSERT_TRUE(tinyproxy.startTinyproxy()) << qPrintable(tinyproxy.diagnostics());
    ASSERT_TRUE(notice());
    ASSERT_TRUE(field("m_editProxyAddr")->isVisible());

    typeInto("m_editProxyAddr", QStringLiteral("127.0.0.1"));
    const QString closed = QString::number(closedLoopbackPort().getPort());
    typeInto("m_editProxyPort", closed);
    ASSERT_TRUE(testEnded());
    EXPECT_TRUE(notice()->isVisible());
    EXPECT_EQ(stored(QStringLiteral("WEB_PROXY_HOST")), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(stored(QStringLiteral("WEB_PROXY_PORT")), closed);

    const QString open = QString::number(tinyproxy.port());
    typeInto("m_editProxyPort", open);
    ASSERT_TRUE(testEnded());
    EXPECT_FALSE(notice()->isVisible());
    EXPECT_EQ(stored(QStringLiteral("WEB_PROXY_PORT")), open);
    EXPECT_EQ(stored(QStringLiteral("WEB_PROXY_SOURCE")), QStringLiteral("3"));
}

// Under a window manager that keeps the main window on top (openbox), the "Show panel always on
// top" box re-applies the window's flags; the text fields typed into afterwards still save when
// they are left, each time the box is toggled.
class SettingsPageOnOpenboxTest : public SettingsPageX11Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(windowmanager::start(openbox));
        SettingsPageX11Test::SetUp();
    }
    void TearDown() override {
        SettingsPageX11Test::TearDown();
        windowmanager::stop(openbox);
    }
    QProcess openbox;
};

TEST_F(SettingsPageOnOpenboxTest, TheTextFieldsSaveAfterTheAlwaysOnTopBoxWasToggled) {
    auto* onTop = window->findChild<QCheckBox*>(QStringLiteral("m_chkPanelAlwaysOnTop"));
    ASSERT_TRUE(onTop);
    const QString group = QStringLiteral("APPLICATION_SETTINGS/");
    for (const bool wanted : {false, true}) {
        SCOPED_TRACE(wanted ? "back on top" : "no longer on top");
        ASSERT_NE(onTop->isChecked(), wanted);
        ASSERT_NO_FATAL_FAILURE(click(onTop));
        ASSERT_TRUE(serveEventsUntil([&] {
            return onTop->isChecked() == wanted && window->isVisible() &&
                   window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == wanted;
        }));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));
        const QString pause = wanted ? QStringLiteral("Back in five") : QStringLiteral("Coffee");
        const QString folder = wanted ? QStringLiteral("/tmp/on-top") : QStringLiteral("/tmp/below");
        typeInto("m_editPauseText", pause);
        typeInto("m_editRecLocation", folder);
        EXPECT_EQ(stored(QStringLiteral("PAUSE_TEXT"), group), pause);
        EXPECT_EQ(stored(QStringLiteral("SAVED_REC_LOCATION"), group), folder);
    }
}

} // namespace
