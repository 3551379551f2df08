#pragma once

class QLabel;

#include "ui/shell/ipanelwidget.h"
#include "ui/shell/panel.h"

#include <QPointer>

class PanelTitle;
class QLineEdit;
class QPushButton;

// The join form: the nine-digit session id and the screen name.
class JoinSessionWidget : public IPanelWidget {
    Q_OBJECT
public:
    explicit JoinSessionWidget(QWidget* parent);
    PanelTitle* getWidgetTitle() override { return title; }
    void setJoinButtonEnabled(bool enabled);

protected:
    void changeEvent(QEvent* event) override;

private:
    PanelTitle* title;
    QLabel* labelSessionId = nullptr;
    QLabel* labelScreenName = nullptr;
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
    QString getToolbarTooltip() override { return QObject::tr("Join Session"); }
    QString getStyleName() override { return QStringLiteral("join_session"); }
    bool canShowInMainWindow() override { return true; }
    bool canShowInTrayMenu() override { return true; }
    IPanelWidget* getWidget() override { return widget.data(); }
    IPanelWidget* createWidget(QWidget* parent) override;
    // Marks the join button enabled (a profile reply arrived) and enables it on the join form
    // when the form exists; a form built later starts enabled.
    void enableJoinButton();
    bool isJoinButtonEnabled() const { return joinButtonEnabled; }

private:
    QPointer<JoinSessionWidget> widget;
    bool joinButtonEnabled = false;
};
