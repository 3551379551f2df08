#pragma once

#include "platform/fakes/fakescreengrabber.h"
#include "platform/fakes/fakescreenlayout.h"
#include "platform/screengrabber.h"
#include "presenter/desktopmonitor.h"

#include <gtest/gtest.h>

#include <QSharedPointer>
#include <QVector>

// A desktop monitor over a fake screen layout and a fake grabber. The monitor is taken in SetUp
// and given back in TearDown, so every test starts from a fresh instance.
class CaptureFixture : public ::testing::Test {
protected:
    void SetUp() override { start({QRect(0, 0, 1920, 1080)}, 0); }
    void TearDown() override { stop(); }

    void start(const QVector<QRect>& screens, int primary) {
        layout.reset(new platform::FakeScreenLayout());
        layout->setScreens(screens, primary);
        platform::ScreenLayout::setInstance(layout);
        auto* made = &grabber;
        platform::ScreenGrabber::setFactory([made] {
            auto fake = std::make_unique<platform::FakeScreenGrabber>();
            *made = fake.get();
            return std::unique_ptr<platform::ScreenGrabber>(std::move(fake));
        });
        monitor = DesktopMonitor::getInstance(true);
    }

    void stop() {
        if (!monitor)
            return;
        monitor.clear();
        DesktopMonitor::releaseInstance();
        platform::ScreenGrabber::setFactory({});
        platform::ScreenLayout::setInstance({});
        grabber = nullptr;
    }

    // Monitors given as (x, y, w, h); primary by index.
    void restart(const QVector<QRect>& screens, int primary = 0) {
        stop();
        start(screens, primary);
    }

    QSharedPointer<platform::FakeScreenLayout> layout;
    platform::FakeScreenGrabber* grabber = nullptr;
    QSharedPointer<DesktopMonitor> monitor;
};
