#pragma once

// A real window manager on the test's own X server (openbox, which frames every window it
// manages, keeps layers for windows that stay on top and stacks transient windows above their
// parents), and the stacking order it reports. Test policy.

#include "tests/support/serveevents.h"

#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace windowmanager {

inline QList<WId> stackingOrder();

// Starts openbox and returns once a window of ours gets mapped through it. Openbox names its
// check window on the root before it handles map requests, and one that reaches it in between is
// lost: the window never appears, so the probe asks again until one is answered. A probe mapped
// before openbox took the map requests over shows without being managed, and the next window
// could still fall into that gap: only a probe openbox lists as its own counts.
inline void start(QProcess& openbox) {
    openbox.start(QStringLiteral("openbox"), {"--sm-disable"});
    ASSERT_TRUE(openbox.waitForStarted(5000));
    ASSERT_TRUE(serveEventsUntil([] {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"});
        return xprop.waitForFinished(5000) && xprop.readAllStandardOutput().contains("window id");
    }));
    QWidget probe;
    probe.setGeometry(0, 0, 20, 20);
    bool mapped = false;
    for (int attempt = 0; attempt < 30 && !mapped; ++attempt) {
        probe.show();
        mapped = QTest::qWaitForWindowExposed(&probe, 2000) &&
                 serveEventsUntil([&] { return stackingOrder().contains(probe.winId()); }, 2000);
        if (!mapped)
            probe.hide();
    }
    ASSERT_TRUE(mapped) << "openbox maps no window";
}

inline void stop(QProcess& openbox) {
    if (openbox.state() == QProcess::NotRunning)
        return;
    openbox.terminate();
    openbox.waitForFinished(5000);
}

// The managed client windows from bottom to top, as the window manager publishes them on the
// root (_NET_CLIENT_LIST_STACKING).
inline QList<WId> stackingOrder() {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {"-root", "_NET_CLIENT_LIST_STACKING"});
    QList<WId> order;
    if (!xprop.waitForFinished(5000))
        return order;
    const QString text = QString::fromLatin1(xprop.readAllStandardOutput());
    QRegularExpressionMatchIterator ids = QRegularExpression(QStringLiteral("0x[0-9a-f]+"))
                                              .globalMatch(text);
    while (ids.hasNext())
        order << WId(ids.next().captured(0).toULongLong(nullptr, 16));
    return order;
}

// Whether the window manager stacks `upper` above `lower`, both managed.
inline bool stackedAbove(const QWidget& upper, const QWidget& lower) {
    const QList<WId> order = stackingOrder();
    const int top = order.indexOf(upper.winId());
    const int bottom = order.indexOf(lower.winId());
    return top >= 0 && bottom >= 0 && top > bottom;
}

} // namespace windowmanager
