#pragma once

#include <QObject>

// Installed on the main window: hides the help balloons when the window moves, hides or is
// minimised, since they would otherwise float beside nothing. Lets every event through.
class BalloonEventFilter : public QObject {
    Q_OBJECT
public:
    explicit BalloonEventFilter(QObject* parent = nullptr) : QObject(parent) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
