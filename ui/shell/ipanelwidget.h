#pragma once

#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QWidget>

#include <atomic>

class BalloonTooltip;
class Panel;
class PanelTitle;
class QFrame;
class QLabel;

// Base of every panel widget of the main window, built hidden with all heights 0. A subclass
// sets its full (target) height and its title bar's (label) height; the framework moves the
// current height in 20-pixel steps between them when it rolls the panel.
class IPanelWidget : public QWidget {
    Q_OBJECT
public:
    // The argument of decrementHeight: AppearanceLabel shrinks down to the title bar, anything
    // else down to nothing.
    enum AppearanceMode : int { AppearanceZero = 0, AppearanceLabel = 1 };
    static constexpr int HEIGHT_STEP = 20;

    explicit IPanelWidget(QWidget* parent);
    ~IPanelWidget() override;

    // Grows the current height by one step up to the target height and fixes the widget to it;
    // the pixels added. The step flag tells whether a whole step was added.
    virtual int incrementHeight();
    // Shrinks by one step down to the label height (AppearanceLabel) or 0; the pixels removed,
    // with the same step flag.
    virtual int decrementHeight(IPanelWidget::AppearanceMode mode);
    virtual void setZeroHeight();
    // The settings key of the widget's help-balloon switch; empty: the widget never shows one.
    virtual QString getBalloonConfigItem();
    // The balloon's text.
    virtual QString getTranslatedText();
    virtual BalloonTooltip* getBalloon();
    virtual PanelTitle* getWidgetTitle() = 0;
    // A message label in the panels' green note look, with links opened by the desktop.
    virtual void prepareMFMessageBox(QLabel* label);
    // Enables and shows, or disables and hides, the frame and everything inside it.
    virtual void handleEnableVisibleFrame(QFrame* frame, bool on);

    int getOriginalHeight() const { return originalHeight; }
    void setOriginalHeight(int height) { originalHeight = height; }
    int getLabelHeight() const { return labelHeight; }
    int getCurrentHeight() const { return currentHeight; }
    // Sets the current height and fixes the widget to it.
    void setCurrentHeight(int height);
    bool getStepFlag() const { return stepFlag; }
    bool isRolledUp() const { return rolledUp; }
    bool isProcessing() const { return processing; }
    void setRolledUp(bool rolled) { rolledUp = rolled; }
    void setProcessing(bool busy) { processing = busy; }

    // Tells the main window that this widget, shown there as `panel`'s page, went from
    // `oldHeight` to `newHeight`, so that the panels below it move by the change. Nothing while
    // the panel is hidden, slides or is rolled up (the framework brings it to its full height
    // itself), nor while the widget stands outside the window's panels (a dialog borrowed it).
    void reportHeightChange(const QSharedPointer<Panel>& panel, int oldHeight, int newHeight);
    // A new full height that follows the widget's texts: the widget takes it at once unless its
    // panel is rolled up or slides, and the window follows it through `reportHeightChange`.
    void changeFullHeight(const QSharedPointer<Panel>& panel, int height);

    // Takes the balloon, deleting the one it replaces.
    void setBalloon(BalloonTooltip* balloon);
    // Shows the balloon when its settings allow it; hides it.
    void offerBalloon();
    void hideBalloon();

protected:
    int originalHeight = 0;
    int labelHeight = 0;
    int currentHeight = 0;
    bool stepFlag = false;
    bool rolledUp = false;
    // Read by the capture thread while the framework slides the panel.
    std::atomic<bool> processing{false};
    // Owned; guarded, since the balloon's parent window may go first at exit.
    QPointer<BalloonTooltip> balloon;
};
