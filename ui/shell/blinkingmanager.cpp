/*
 * One shared timer ticks every PHASE_MS for all blinking buttons. startBlinking adds an entry with
 * its two icons and a deadline, and starts the timer. onTimer flips each entry's icon and drops
 * the entries that have expired or whose button is gone. The timer stops once no entry is left,
 * and entries are looked up by a linear search.
 */
#include "ui/shell/blinkingmanager.h"

#include <QPixmap>
#include <QPushButton>

BlinkingManager::BlinkingManager(QObject* parent) : QObject(parent) {
    timer.setInterval(PHASE_MS);
    connect(&timer, &QTimer::timeout, this, &BlinkingManager::onTimer);
}

BlinkingManager::~BlinkingManager() = default;

int BlinkingManager::indexOf(const QPushButton* button) const {
    for (int i = 0; i < blinking.size(); ++i)
        if (blinking[i].button == button)
            return i;
    return -1;
}

bool BlinkingManager::isBlinking(const QPushButton* button) const {
    return button && indexOf(button) >= 0;
}

void BlinkingManager::startBlinking(QPushButton* button, const QPixmap& active,
                                    const QPixmap& inactive, int durationMs) {
    if (!button)
        return;
    const int index = indexOf(button);
    if (index >= 0) {
        // A button that is already blinking keeps its pictures and gets 3000 ms left, whatever
        // durationMs asks for.
        blinking[index].until.setRemainingTime(RENEWED_DURATION_MS);
        return;
    }
    Blink blink;
    blink.button = button;
    blink.active = QIcon(active);
    blink.inactive = QIcon(inactive);
    blink.until.setRemainingTime(durationMs);
    // The active picture shows at once; with showsActive true, the first tick 500 ms later
    // switches to the inactive one.
    button->setIcon(blink.active);
    blinking.append(blink);
    if (!timer.isActive())
        timer.start();
}

void BlinkingManager::stopBlinking(QPushButton* button) {
    // A button that is not blinking still has its icon cleared and is unchecked.
    const int index = indexOf(button);
    if (button) {
        button->setIcon(QIcon());
        button->setChecked(false);
    }
    if (index >= 0)
        blinking.removeAt(index);
    if (blinking.isEmpty())
        timer.stop();
}

void BlinkingManager::onTimer() {
    // Walks backwards because removeAt here and inside stopBlinking removes entry i, and no later
    // entry is skipped.
    for (int i = blinking.size() - 1; i >= 0; --i) {
        Blink& blink = blinking[i];
        // The QPointer is null once the button is destroyed, so the entry is dropped without
        // touching the button.
        if (!blink.button) {
            blinking.removeAt(i);
        } else if (blink.until.hasExpired()) {
            stopBlinking(blink.button);
        } else {
            blink.showsActive = !blink.showsActive;
            blink.button->setIcon(blink.showsActive ? blink.active : blink.inactive);
        }
    }
    if (blinking.isEmpty())
        timer.stop();
}
