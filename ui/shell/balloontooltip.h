#pragma once

#include <QFrame>
#include <QPointer>

class IPanelWidget;
class QCheckBox;
class QLabel;

// The help balloon of a panel widget: a frameless tool window beside the widget with its rich
// text and a "Show this help" box. It shows only while the help balloons are on
// (SHOW_HELP_BALLOONS) and the widget names a balloon switch that is on; clearing the box turns
// the widget's switch off and hides the balloon. The widget owns it.
class BalloonTooltip : public QFrame {
    Q_OBJECT
public:
    BalloonTooltip(const QString& text, IPanelWidget* owner, QWidget* parent);
    ~BalloonTooltip() override;

    // Whether the settings let the balloon show now.
    bool mayShow() const;
    // Shows the balloon beside its widget when it may show.
    void offer();
    // Hides every balloon of the program (the main window moved, hid or was minimised).
    static void hideAll();

protected:
    // Follows its widget within the window (the panels above it closed, rolled up or grew), and
    // leaves when the widget hides.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onShowToggled(bool show);
    void placeBesideOwner();
    void followOwner();

    QPointer<IPanelWidget> owner;
    QLabel* text;
    QCheckBox* showAgain;
    bool followPending = false;
};
