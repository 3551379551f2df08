#pragma once

#include "ui/shell/ipanelwidget.h"

#include <QSharedPointer>
#include <QSize>

#include <memory>

class Panel;
namespace Ui {
class TelcoSessionToolsWidget;
}

// The voice-conference panel's telephone page while a telephone conference runs: a country
// chooser with that country's dial-in number, the session key as access code and the telephone
// bridge's feature keys. The participant who started it has three feature keys and a button that
// closes the information for everybody after a confirmation; everybody else has one key. It shows
// the last dial-in list the web service sent (TelcoList) and remembers the chosen country in the
// settings store. GUI thread.
class TelcoSessionToolsWidget : public IPanelWidget {
    Q_OBJECT
public:
    TelcoSessionToolsWidget(QSharedPointer<Panel> panel, bool isMaster, QWidget* parent);
    ~TelcoSessionToolsWidget() override;

    PanelTitle* getWidgetTitle() override;
    QString getBalloonConfigItem() override;
    QString getTranslatedText() override;

    bool isStarter() const { return isMaster; }

    void updatePanelHeight(bool full);
    void retranslate();
    void retranslateBalloon();
    void addComboboxContents();
    void preselectSystemCountry();
    void displayAccessCode();
    // Lays out the feature keys for the role; the height the content needs.
    int displayFeatureKeys();
    void keepRowsBelowTitle();
    void redisplayDynamicallyChangedElements();

    // The key as the participants read it: dashes dropped, blanks after the third and the sixth
    // character, positions beyond a shorter key filled with blanks.
    static QString accessCodeText(const QString& sessionKey);

    static const char* const BALLOON_TEXT_TELCO_SESSION_TELCOMASTER;
    static const char* const BALLOON_TEXT_TELCO_SESSION_NORMAL_USER;

signals:
    void telcoSessionEnd();

public slots:
    void onUpdateTelcoWidgetDisplay(bool isMaster);
    void onComboCountryItemClicked(int index);
    void onTelcoSessionEnd();
    void onBtnClose();

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupObjectsWithScaleFactorDPI();
    // Applies the combo's current row again, when it has rows.
    void reapplyCurrentRow();

    std::unique_ptr<Ui::TelcoSessionToolsWidget> ui;
    QSharedPointer<Panel> panel;
    bool isMaster = false;
    int fullHeight = 0;
    // The end button's size as designed, before its text grew it.
    QSize endDesign;
    // How far the feature keys' rows stand below their design places.
    int rowsShift = 0;
};
