#pragma once

// Acts on the program's modal dialogs as a user would, once they show: picks them by object
// name, types into their fields and presses their buttons.

#include "tests/support/serveevents.h"
#include "ui/shell/messageprompt.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

namespace dialoguser {

// Acts on the dialogs named `objectName` that the program runs through MessagePrompt::run while
// it lives, inside their modal loop, as a user would; counts them.
class DialogUser {
public:
    DialogUser(const QString& objectName, std::function<void(QDialog&)> act)
        : name(objectName), act(std::move(act)) {
        MessagePrompt::setDialogHook([this](QDialog& dialog) {
            if (dialog.objectName() != name)
                return;
            ++count;
            this->act(dialog);
        });
    }
    ~DialogUser() { MessagePrompt::setDialogHook({}); }

    int shown() const { return count.load(); }

private:
    QString name;
    std::function<void(QDialog&)> act;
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

// Acts on the open `dialog` once `ready` holds, asked each turn of the dialog's own loop, so
// that a step meets the state it is for however long a loaded machine takes to reach it.
inline void whenReady(QDialog& dialog, std::function<bool()> ready, std::function<void()> act) {
    auto* poll = new QTimer(&dialog);
    QObject::connect(poll, &QTimer::timeout, &dialog,
                     [poll, ready = std::move(ready), act = std::move(act)] {
                         if (!ready())
                             return;
                         poll->stop();
                         act();
                     });
    poll->start(10);
}

inline bool serveUntil(const std::function<bool()>& done, int limitMs = 10000) {
    return serveEventsUntil(done, limitMs);
}

} // namespace dialoguser
