/*
 * Checks the shared g_nullProviderEventListener: it has no parent, lets remote control clicks
 * through, leaves the frame and areas it filters untouched, keeps no reference to handed objects
 * and takes the other notices without effect.
 */
#include "presenter/iprovidereventlistener.h"

#include "codec/videoframe.h"

#include <QPointer>

#include <gtest/gtest.h>

TEST(NullProviderEventListener, HearsEverythingAndVetoesNoRemoteControl) {
    IProviderEventListener& listener = g_nullProviderEventListener;
    EXPECT_EQ(listener.parent(), nullptr);
    // True lets the click through.
    EXPECT_TRUE(listener.onFilterRemoteControlClicks(10, 20));

    // The frame and the list stay as they are; nothing is kept of the object handed over.
    VideoFrame frame;
    frame.ensureSize(2, 2, 0x123456);
    Array<QRect, int> areas;
    areas.append(QRect(0, 0, 1, 1));
    listener.onFilterScreen(&frame, areas);
    EXPECT_EQ(areas.getCount(), 1);
    // Index 3 is the last pixel of the 2 by 2 frame, still the colour ensureSize filled in.
    EXPECT_EQ(frame.pixels[3], 0x123456u);

    QSharedPointer<QObject> object(new QObject);
    QPointer<QObject> watch(object.data());
    listener.onPassGUIEvent(2, object);
    object.reset();
    // The QPointer going null once the only owner resets shows that the listener kept no copy.
    EXPECT_TRUE(watch.isNull());

    listener.onViewerClickPointerCreated(1);
    listener.onViewerClickPointerDeleted(1);
    listener.onRemoteControlStopped();
    listener.onRequestRemoteControl(7);
    listener.onSessionLeft();
}
