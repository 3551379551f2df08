#pragma once

#include <QThread>

// Started once at initialisation; its work is done as soon as it runs.
class StopperThread : public QThread {
    Q_OBJECT
protected:
    void run() override {}
};
