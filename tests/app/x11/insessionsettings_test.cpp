// The creator's in-session settings in the main window on a real X server, used with xdotool as
// a user would: the controller creates a session on the loopback session server, the panel shows,
// a drag moves the picture-quality slider one step and a click turns the "Chat" switch off; the
// controller's picture quality follows the slider, and the joined peer receives the settings once
// with chat off.
#include "session/sessioncommands.h"
#include "tests/app/sessionrig.h"
#include "ui/settings/insessionsettingspanels.h"
#include "ui/shell/dpitools.h"
#include "ui/shell/inputwidgets.h"
#include "tests/app/x11/runprogram.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QProcess>
#include <QTabWidget>

namespace {

QStringList at(const QPoint& point) {
    return {QString::number(point.x()), QString::number(point.y())};
}

class InSessionSettingsX11Test : public ControllerSessionRig {
protected:
    void SetUp() override {
        withTrayIcon = false;
        ControllerSessionRig::SetUp();
        ASSERT_TRUE(startSession(0));
        ApplicationState::Instance()->setState(ApplicationState::Presenting);
        controller->getSessionSettings().getUserFeatures()->setChatEnabled(true);
        controller->getSessionSettings().getPresenterFeatures()->setChatIsAllowed(true);
        viewer = join(QStringLiteral("Pia"));
        ASSERT_NE(viewer, nullptr);
        // It has the settings already: the organizer's resends stay out of the count.
        list().getParticipantById(viewer->id())->sessionSettingsConfirmed.store(true);
        panel = QSharedPointer<SessionSettingsPanel>::create();
        sessionWindow({panel});
        window = MainWindow::Instance();
        window->move(100, 100);
        window->show();
        window->updatePanelsDependencyAction(panel);
        window->activateWindow();
        ASSERT_TRUE(serveEventsUntil([&] { return window->isVisible() && panel->isVisible(); }));
        serveEventsUntil([] { return false; }, 300);
    }
    void TearDown() override {
        window.clear();
        panel.clear();
        ControllerSessionRig::TearDown();
    }
    template <typename T>
    T* find(const char* name) {
        return panel->getWidget()->findChild<T*>(QLatin1String(name));
    }

    Peer* viewer = nullptr;
    QSharedPointer<SessionSettingsPanel> panel;
    QSharedPointer<MainWindow> window;
};

TEST_F(InSessionSettingsX11Test, TheSliderAndTheChatSwitchWorkUnderTheMouse) {
    auto* slider = find<PictureQualitySlider>("m_sliderQuality");
    ASSERT_TRUE(slider);
    ASSERT_TRUE(find<QGroupBox>("m_grpQuality"));
    // The account may lack the speed right; the drag needs the group enabled.
    find<QGroupBox>("m_grpQuality")->setEnabled(true);
    const int before = slider->value();
    ASSERT_LT(before, slider->maximum());
    ASSERT_EQ(controller->getPictureQuality(), before);
    // From the handle's centre one step to the right.
    const int handle = static_cast<int>(20 * DPITools::getWScaleFactorDPI());
    const int span = slider->width() - handle;
    const QPoint grip = slider->mapToGlobal(
        QPoint(handle / 2 + span * before / slider->maximum(), slider->height() / 2));
    const QPoint target = grip + QPoint(span / slider->maximum(), 0);
    xdotool(QStringList{QStringLiteral("mousemove")} + at(grip) +
            QStringList{QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int step = 1; step <= 4; ++step) {
        xdotool(QStringList{QStringLiteral("mousemove")} + at(grip + (target - grip) * step / 4));
        serveEventsUntil([] { return false; }, 50);
    }
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    ASSERT_TRUE(serveEventsUntil([&] { return slider->value() == before + 1; }))
        << slider->value();
    EXPECT_EQ(controller->getPictureQuality(), before + 1);
    EXPECT_EQ(controller->getSessionSettings().getPictureQualityValue(), before + 1);

    find<QTabWidget>("m_tabWidget")->setCurrentIndex(1);
    serveEventsUntil([] { return false; }, 200);
    auto* page = static_cast<SessionSettingsWidget*>(panel->getWidget());
    QCheckBox* chat = nullptr;
    for (QCheckBox* box : page->presenterGroup()->findChildren<QCheckBox*>())
        if (box->text() == QStringLiteral("Chat"))
            chat = box;
    ASSERT_TRUE(chat);
    ASSERT_TRUE(chat->isChecked());
    const QPoint mark = chat->mapToGlobal(QPoint(8, chat->height() / 2));
    xdotool(QStringList{QStringLiteral("mousemove")} + at(mark) +
            QStringList{QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(serveEventsUntil([&] { return !chat->isChecked(); }));
    EXPECT_FALSE(controller->getSessionSettings().getPresenterFeatures()->isChatAllowed());

    ASSERT_TRUE(viewer->listener.waitFor("onModuleMessage", 10000));
    ASSERT_TRUE(serveEventsUntil(
        [&] { return !viewer->listener.received(MM_CHANGE_SESSION_SETTINGS).empty(); }, 10000));
    serveEventsUntil([] { return false; }, 500);
    const auto settings = viewer->listener.received(MM_CHANGE_SESSION_SETTINGS);
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_EQ(settings[0].sender, own);
    EXPECT_TRUE(settings[0].payload.contains("Chat=\"no\"")) << settings[0].payload.constData();
    EXPECT_TRUE(settings[0].payload.contains(
        QStringLiteral("picture_quality=\"%1\"").arg(before + 1).toLatin1()))
        << settings[0].payload.constData();
}

} // namespace
