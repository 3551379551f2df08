#pragma once

#include "ui/session/curtainmanager.h"

#include <QDialog>

// The presenter's small always-on-top preview of what the viewers see.
class BackMonitorDialog : public QDialog, public CurtainManager::EventListener {
    Q_OBJECT
public:
    explicit BackMonitorDialog(QWidget* parent);
};
