#pragma once

#include "ui/shell/ipanelwidget.h"
#include "ui/shell/panel.h"

#include <QPointer>

class QLineEdit;
class QPushButton;

// The join form: the nine-digit session id and the screen name.
class JoinSessionWidget : public IPanelWidget {
    Q_OBJECT
public:
    explicit JoinSessionWidget(QWidget* parent);

private:
    QLineEdit* editSessionId;
    QLineEdit* editScreenName;
    QPushButton* buttonJoin;
};

// The panel through which a viewer joins a session.
class JoinSessionPanel : public Panel {
    Q_OBJECT
public:
    JoinSessionPanel();
    PanelID getID() override { return PanelID::JoinSession; }
    IPanelWidget* getWidget() override { return widget.data(); }
    IPanelWidget* createWidget(QWidget* parent) override;

private:
    QPointer<JoinSessionWidget> widget;
};
