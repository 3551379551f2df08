#pragma once

#include "ui/session/pausecover.h"

#include "ui/session/curtainmanager.h"

#include <QDialog>
#include <QPixmap>

class QLabel;

// The presenter's small always-on-top preview of what the viewers see.
class BackMonitorDialog : public QDialog, public CurtainManager::EventListener {
    Q_OBJECT
public:
    explicit BackMonitorDialog(QWidget* parent);

    // A new preview picture; it is uncovered until the next pause answer.
    void setPreview(const QPixmap& picture);
    QPixmap preview() const { return view->preview(); }
    bool isPauseCovered() const { return view->isPauseCovered(); }

    // GUI thread: a pause answer went to a viewer. The preview gets the pause cover once.
    void onPauseResponseSent();

private:
    PausablePreview* view;
};
