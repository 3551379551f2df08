#pragma once

// The start-session panel's small pages: loading, starting, set-password and viewing-direction.
// Each has the panel's title bar ("Start Session") with its roll and close buttons. GUI thread.
#include "ui/shell/ipanelwidget.h"
#include "ui/shell/panel.h"

#include <QSharedPointer>

class QCustomLineEdit;
class QGroupBox;
class QLabel;
class QMovie;
class QPushButton;
class QRadioButton;

// The loading animation under the title while the profiles are fetched or a session without
// password starts. An empty profile reply makes it create the in-memory standard profile and
// move the panel on to its instant-sessions page.
class StartSessionLoadingWidget : public IPanelWidget {
    Q_OBJECT
public:
    static constexpr int FORM_WIDTH = 250;
    static constexpr int FORM_HEIGHT = 71;

    StartSessionLoadingWidget(QSharedPointer<Panel> panel, QWidget* parent);
    PanelTitle* getWidgetTitle() override { return m_frTitle; }
    // The profile reply was handled and the panel was waiting for it.
    void onProfileListChanged();
    QMovie* animation() const { return movie; }
    void retranslate();

public slots:
    void onBtnClose();

protected:
    void changeEvent(QEvent* event) override;

private:
    QSharedPointer<Panel> m_panel;
    PanelTitle* m_frTitle;
    QLabel* m_lblImageLoading;
    QMovie* movie;
};

// "Starting session..." with the animation while the session is created; closing cancels it.
class StartSessionStartingWidget : public IPanelWidget {
    Q_OBJECT
public:
    static constexpr int FORM_WIDTH = 250;
    static constexpr int FORM_HEIGHT = 71;

    StartSessionStartingWidget(QSharedPointer<Panel> panel, QWidget* parent);
    PanelTitle* getWidgetTitle() override { return m_frTitle; }
    QMovie* animation() const { return movie; }
    void retranslate();

private slots:
    void onBtnClose();

protected:
    void changeEvent(QEvent* event) override;

private:
    QSharedPointer<Panel> m_panel;
    PanelTitle* m_frTitle;
    QLabel* m_lblImageLoading;
    QLabel* m_lblStartingSession;
    QMovie* movie;
};

// The new session's password, asked for when the chosen profile wants one.
class StartSessionSetPasswordWidget : public IPanelWidget {
    Q_OBJECT
public:
    static constexpr int FORM_WIDTH = 250;
    static constexpr int FORM_HEIGHT = 110;

    StartSessionSetPasswordWidget(QSharedPointer<Panel> panel, QWidget* parent);
    PanelTitle* getWidgetTitle() override { return m_frTitle; }
    void retranslate();
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void startSessionKey(QString sessionKey, QString sessionPassword, QString screenName,
                         bool strictKey);

private slots:
    void onBtnClose();
    void onBtnOk();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QSharedPointer<Panel> m_panel;
    PanelTitle* m_frTitle;
    QLabel* m_lblPassword;
    QCustomLineEdit* m_editPassword;
    QPushButton* m_btnOk;
};

// Show, View or View & Control for a session whose profile asks at the start.
class StartSessionViewingDirectionWidget : public IPanelWidget {
    Q_OBJECT
public:
    static constexpr int FORM_WIDTH = 250;
    static constexpr int FORM_HEIGHT = 139;
    enum Direction { Show = 0, View = 1, ViewAndControl = 2, AskAtStart = 3 };

    StartSessionViewingDirectionWidget(QSharedPointer<Panel> panel, QWidget* parent);
    PanelTitle* getWidgetTitle() override { return m_frTitle; }
    void setSessionParameters(QString sessionKey, QString sessionPassword, QString screenName);
    void getSessionParameters(QString& sessionKey, QString& sessionPassword,
                              QString& screenName) const;
    void retranslate();

signals:
    void startSessionViewingDirection(QString sessionKey, QString sessionPassword,
                                      QString screenName, int viewDirection);

private slots:
    void onBtnOkClicked();
    void onBtnCloseClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    QSharedPointer<Panel> m_panel;
    QString m_sessionKey;
    QString m_sessionPassword;
    QString m_screenName;
    PanelTitle* m_frTitle;
    QLabel* m_lblViewingDirection;
    QGroupBox* m_groupBox;
    QRadioButton* m_rbShow;
    QRadioButton* m_rbView;
    QRadioButton* m_rbViewAndControl;
    QPushButton* m_btnOK;
};
