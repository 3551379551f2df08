#pragma once

#include <QObject>

// Watches the widgets that have help balloons. Lets every event through.
class BalloonEventFilter : public QObject {
    Q_OBJECT
public:
    explicit BalloonEventFilter(QObject* parent = nullptr) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        return QObject::eventFilter(watched, event);
    }
};
