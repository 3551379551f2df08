#pragma once

#include "ui/shell/ipanelwidget.h"
#include "ui/shell/panel.h"

#include <QSharedPointer>

class QLabel;
class QMovie;

// The join panel's view while a join runs: the loading animation and one status line,
// "Connecting to the session..." or "Awaiting presenter...". The title bar's close button
// cancels the join; it has no roll button. GUI thread.
class JoinConnectingWidget : public IPanelWidget {
    Q_OBJECT
public:
    static constexpr int FORM_WIDTH = 250;
    static constexpr int FORM_HEIGHT = 71;
    static const char* const LOADING_ANIMATION;

    JoinConnectingWidget(QSharedPointer<Panel> panel, QWidget* parent);
    PanelTitle* getWidgetTitle() override { return m_frTitle; }

    // "Awaiting presenter..." while waiting, else "Connecting to the session...".
    void waitingPresenter(bool waiting);
    QString statusText() const;
    bool isWaitingPresenter() const { return waiting; }
    QMovie* animation() const { return movie; }
    void retranslate();

signals:
    // The user closed the view: the join is to be cancelled.
    void cancelJoin();

public slots:
    void onBtnClose();

protected:
    void changeEvent(QEvent* event) override;

private:
    QSharedPointer<Panel> m_panel;
    PanelTitle* m_frTitle;
    QLabel* m_lblImageLoading;
    QLabel* m_lblConnectingSession;
    QMovie* movie;
    bool waiting = false;
};
