#pragma once

#include "ui/shell/ipanelwidget.h"
#include "ui/shell/panel.h"

#include <QPointer>
#include <QStringList>

class QLabel;

// A panel widget for the tests and the driver: a title bar, a line of body text, the target and
// label heights it is given and, when it is given a key, a help balloon.
class FakePanelWidget : public IPanelWidget {
public:
    FakePanelWidget(QWidget* parent, const QString& title, int targetHeight, int labelHeight,
                    const QString& balloonKey = QString());
    PanelTitle* getWidgetTitle() override { return title; }
    QString getBalloonConfigItem() override { return balloonKey; }
    QString getTranslatedText() override;
    void changeEvent(QEvent* event) override;
    // What the framework did to the widget, in order ("+20", "-20", "zero").
    QStringList steps;
    int incrementHeight() override;
    int decrementHeight(IPanelWidget::AppearanceMode mode) override;
    void setZeroHeight() override;
    // Sets the label height, as a form does once laid out.
    void setLabelHeight(int height) { labelHeight = height; }

    PanelTitle* title;
    QLabel* body;
    QString balloonKey;
};

// A panel for the tests and the driver: any id and style name, its widget built on demand with
// the heights it was given, and switches for what a real panel decides.
class FakePanel : public Panel {
public:
    FakePanel(PanelID id, const QString& title, int targetHeight, int labelHeight,
              const QString& styleName = QStringLiteral("file_transfer"));
    PanelID getID() override { return id; }
    QString getToolbarTooltip() override { return title; }
    QString getStyleName() override { return styleName; }
    bool canShowInMainWindow() override { return showsInMainWindow; }
    bool canShowInTrayMenu() override { return showsInTrayMenu; }
    IPanelWidget* getWidget() override { return widget.data(); }
    IPanelWidget* createWidget(QWidget* parent) override;
    bool preshow() override { return agreesToShow; }
    void onUpdateParticipantList() override;
    void onProfileListChanged() override { ++profileListChanges; }
    void getActiveIcon(QPixmap& icon) override;
    void getInactiveIcon(QPixmap& icon) override;

    FakePanelWidget* fakeWidget() const { return widget.data(); }

    bool showsInMainWindow = true;
    bool showsInTrayMenu = false;
    bool agreesToShow = true;
    // createWidget gives nothing while set.
    bool failsToBuild = false;
    // Set before the widget is built: its balloon's settings key.
    QString balloonKey;
    int widgetsBuilt = 0;
    int profileListChanges = 0;
    int blinkStarts = 0;
    // Shared between panels: who heard the participants list change, in order.
    QStringList* heard = nullptr;

private:
    PanelID id;
    QString title;
    QString styleName;
    int targetHeight;
    int labelHeight;
    QPointer<FakePanelWidget> widget;
};
