#pragma once

// Acts on the program's modal dialogs as a user would, once they show: finds them by object
// name, types into their fields and presses their buttons.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

namespace dialoguser {

// Watches for modal dialogs named `objectName` while it lives and hands each to `act` once it
// shows; counts them.
class DialogUser {
public:
    DialogUser(const QString& objectName, std::function<void(QDialog&)> act)
        : name(objectName), act(std::move(act)) {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] { look(); });
        timer.start();
    }

    int shown() const { return count.load(); }

private:
    void look() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != name || !dialog->isVisible() || dialog == last)
            return;
        last = dialog;
        ++count;
        act(*dialog);
    }

    QString name;
    std::function<void(QDialog&)> act;
    QTimer timer;
    QPointer<QDialog> last;
    std::atomic<int> count{0};
};

inline void type(QDialog& dialog, const char* field, const QString& text) {
    if (auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(field)))
        edit->setText(text);
}

inline void press(QDialog& dialog, const char* button) {
    if (auto* b = dialog.findChild<QPushButton*>(QString::fromLatin1(button)))
        b->click();
}

// Serves the GUI thread's events until `done` or `limitMs`.
inline bool serveUntil(const std::function<bool()>& done, int limitMs = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

} // namespace dialoguser
