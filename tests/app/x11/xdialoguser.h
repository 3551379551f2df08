#pragma once

// Answers the program's next modal dialog with a given title as a user at the X server would:
// xdotool finds the window by its title, focuses it and presses keys (blank-separated names); before that xprop reads
// the window's type and state, as a window manager would see them.

#include "tests/app/x11/runprogram.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QPointer>
#include <QRect>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>

class XDialogUser {
public:
    XDialogUser(const QString& title, const QString& key) : title(title), key(key) {
        QObject::connect(&poll, &QTimer::timeout, [this] { look(); });
        poll.start(100);
    }

    // The window was found and the key pressed.
    bool answered = false;
    // What xdotool found by the title, and the window's properties.
    QString found;
    QString windowType;
    QString windowState;
    // The dialog's frame.
    QRect frame;

    // The dialog was answered; the window manager was told it is a dialog kept above the others,
    // and it sat in the middle of the available area.
    void expectAboveAndCentred() const {
        ASSERT_TRUE(answered);
        EXPECT_TRUE(windowType.contains(QLatin1String("_NET_WM_WINDOW_TYPE_DIALOG")))
            << windowType.toStdString();
        EXPECT_TRUE(windowState.contains(QLatin1String("_NET_WM_STATE_ABOVE")))
            << windowState.toStdString();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1) << frame.x();
        EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1) << frame.y();
    }

private:
    void look() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (answered || !dialog || !dialog->isVisible() || dialog->windowTitle() != title)
            return;
        const QString id = QString::number(dialog->winId());
        found = run(QStringLiteral("xdotool"),
                    {QStringLiteral("search"), QStringLiteral("--name"),
                     QStringLiteral("^%1$").arg(QRegularExpression::escape(title))})
                    .trimmed();
        if (!found.split(QLatin1Char('\n')).contains(id))
            return;
        answered = true;
        poll.stop();
        windowType = run(QStringLiteral("xprop"),
                         {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_WINDOW_TYPE")});
        windowState =
            run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_STATE")});
        frame = dialog->frameGeometry();
        run(QStringLiteral("xdotool"), QStringList{QStringLiteral("windowfocus"),
                                                   QStringLiteral("--sync"), id,
                                                   QStringLiteral("key")} +
                                           key.split(QLatin1Char(' ')));
    }

    QString title;
    QString key;
    QTimer poll;
};
