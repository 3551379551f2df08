#pragma once

#include "ui/shell/ipanelwidget.h"
#include "ui/shell/panel.h"

#include <QSharedPointer>

class DisplayNameLineEdit;
class QLabel;
class QPushButton;
class SessionIdLineEdit;

// The join form of the join panel: the nine-digit session id and the screen name. Join Session,
// Return or Enter checks both and emits joinSessionKey; an error line below the button can be
// shown once, growing the panel for it. GUI thread.
class JoinSessionWidget : public IPanelWidget {
    Q_OBJECT
public:
    // Design size of the form, before scaling.
    static constexpr int FORM_WIDTH = 250;
    static constexpr int FORM_HEIGHT = 210;
    static constexpr int NAME_MAX_LENGTH = 25;
    static const char* const BALLOON_TEXT_JOIN_SESSION;

    JoinSessionWidget(QSharedPointer<Panel> panel, QWidget* parent);

    QString getBalloonConfigItem() override;
    QString getTranslatedText() override;
    PanelTitle* getWidgetTitle() override { return m_frTitle; }

    void setJoinButtonEnabled(bool enabled);
    // Shows the text in the error line at the next height update (once), growing the form.
    void setShowErrorMessage(bool show, QString text);
    // Puts the pending error text into the line and shows or hides it; the height stays.
    void viewErrorMessage(bool show);
    void updatePanelHeight();
    void retranslate();
    void retranslateBalloon();

    int heightWithoutError() const { return m_heightWithoutError; }
    int fullHeight() const { return m_fullHeight; }

signals:
    void joinSessionKey(QString sessionKey, QString sessionPassword, QString screenName);

public slots:
    void setupObjectsWithScaleFactorDPI();
    void onBtnClose();
    void onBtnJoinSession();
    void onSessionKeyChanged(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QSharedPointer<Panel> m_panel;
    QString m_errorMessage;
    bool m_showErrorMessage = false;
    int m_heightWithoutError = 0;
    int m_fullHeight = 0;

    PanelTitle* m_frTitle;
    QLabel* m_lblSessionId;
    SessionIdLineEdit* m_editSessionId;
    QLabel* m_lblYourName;
    DisplayNameLineEdit* m_editYourName;
    QPushButton* m_btnJoinSession;
    QLabel* m_lblErrorMessage;
};
