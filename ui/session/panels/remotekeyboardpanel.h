#pragma once

#include "ui/shell/ipanelwidget.h"
#include "ui/shell/panel.h"

#include <QPointer>
#include <QRect>
#include <QSharedPointer>

class QPushButton;

// Three buttons that send system key combinations to the presenter's computer, captioned for
// the presenter's platform. Made once by its panel and kept for the program's life.
class RemoteKeyboardWidget : public IPanelWidget {
    Q_OBJECT
public:
    static const char* const BALLOON_TEXT_REMOTEKEYBOARD;
    // The combinations as the presenter knows them.
    enum Combination : unsigned { CmdTab = 1, CmdN = 2, CmdK = 3, AltF4 = 4 };

    RemoteKeyboardWidget(QSharedPointer<Panel> panel, QWidget* parent);
    void retranslate();
    // "w", "m" or "l": the presenter's platform; anything else disables the buttons and keeps
    // their captions.
    void setRemotePlatform(const QString& platform);

    PanelTitle* getWidgetTitle() override { return m_frTitle; }
    QString getBalloonConfigItem() override;
    QString getTranslatedText() override;
    // Only a Linux presenter's keyboard explains itself.
    BalloonTooltip* getBalloon() override;

public slots:
    void onBtnAltF4();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onBtnClose();
    void onBtnCtrlShiftEsc();
    void onBtnAltEsc();
    void onBtnWinE();

private:
    void sendRemoteKeyEvent(unsigned code);
    void retranslateBalloon();

    QSharedPointer<Panel> m_panel;
    PanelTitle* m_frTitle = nullptr;
    QPushButton* m_btnCtrlShiftEsc = nullptr;
    QPushButton* m_btnAltEsc = nullptr;
    QPushButton* m_btnWinE = nullptr;
    // The buttons' places and the form's height as designed: a caption wider than its button
    // goes over two lines, and the form grows by as much.
    QRect buttonDesigns[3];
    int designHeight = 0;
    QString m_platform = QStringLiteral("w");
};

// The remote keyboard, offered while this program views a session, holds remote control and the
// session's viewer features allow remote keys.
class RemoteKeyboardPanel : public Panel {
    Q_OBJECT
public:
    RemoteKeyboardPanel();
    PanelID getID() override { return PanelID::RemoteKeyboard; }
    QString getToolbarTooltip() override;
    QString getStyleName() override { return QStringLiteral("remote_keyboard"); }
    bool canShowInMainWindow() override;
    bool canShowInTrayMenu() override { return canShowInMainWindow(); }
    IPanelWidget* getWidget() override { return widget.data(); }
    IPanelWidget* createWidget(QWidget* parent) override;
    // This participant holds remote control, as the participant list says.
    static bool getRemoteControlStatus();

    RemoteKeyboardWidget* keyboardWidget() const { return widget.data(); }

private:
    QPointer<RemoteKeyboardWidget> widget;
};
