#pragma once

#include "ui/session/sharedscreen/curtainmanager.h"
#include "ui/session/sharedscreen/pausecover.h"
#include "ui/session/sharedscreen/backmonitordialog.h"

#include "ui/shell/ipanelwidget.h"
#include "ui/shell/panel.h"

#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QSharedPointer>
#include <QSignalMapper>

#include <atomic>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The presenter's back monitor: the curtain's items with their show or hide state, the colour of
// hidden areas, which monitors are captured, and the live preview of what the viewers see. On
// this platform only the title, the preview and, with two monitors or more, the monitor boxes are
// shown; the rest is built and kept in step with the curtain all the same.
class ApplicationSelectionWidget : public IPanelWidget, public CurtainManager::EventListener {
    Q_OBJECT
public:
    static const char* const BALLOON_TEXT_APPLICATION_SELECTION;
    // The fixed rows, as the curtain numbers its items.
    static constexpr int kWallpaperRow = CurtainManager::Wallpaper;

    ApplicationSelectionWidget(QSharedPointer<Panel> panel, QWidget* parent);
    ~ApplicationSelectionWidget() override;

    PanelTitle* getWidgetTitle() override { return m_frTitle; }
    QString getBalloonConfigItem() override;
    QString getTranslatedText() override;
    // The panel offers no help balloon, although it builds one.
    BalloonTooltip* getBalloon() override { return nullptr; }

    void retranslate();
    // Shows a box per captured monitor (up to four) and fits the panel's height to them.
    void updateMonitorCheckboxes();
    // Lends the widget to another frame, or takes it back; the caller shows it.
    void setNewParent(QWidget* parent, bool showTitle);
    // The notice that the plan lacks the feature, over everything else.
    void disableAllExceptMFMessageBox(bool disable);
    // GUI thread: a reduced picture; the panel follows its height, and it comes covered while
    // the session is paused. The picture is changed (covered) in place.
    void updatePreview(QPixmap* picture);
    // GUI thread: a pause answer went to a viewer; the shown picture takes the cover once.
    void onPauseResponseSent();
    // A rectangle of rect's width and the source's aspect, centred vertically in rect.
    static void calcDrawRect(QRect& rect, int width, int height);
    bool treeGetCheckBoxState(int index) const;

    // The curtain's listener, registered exactly while shown.
    bool isVisible() override { return m_isShown.load(); }
    void lockGUI() override {}
    void unlockGUI() override {}
    void onItemAdded(int id, const QString& text, const QString& tooltip, QIcon icon,
                     bool shown) override;
    void onItemRemoved(int index) override;
    void onItemChanged(int index, const QString& text, const QString& tooltip,
                       const QIcon& icon) override;
    void onItemStateChanged(int index, bool shown) override;
    void onListStateChanged(bool enabled) override;
    void onListCleared() override;
    // Any thread, under the curtain's listener lock: reduces the frame to the preview's width
    // there and hands the picture to the GUI thread.
    void onPreviewUpdated(VideoFrame* frame) override;
    void onPropertiesUpdated() override {}
    void onColorChanged(int rgb) override;

    QPixmap preview() const { return m_grPreview->preview(); }
    bool isPauseCovered() const { return m_grPreview->isPauseCovered(); }
    int previewHeight() const { return m_previewHeight; }
    // A picture was handed over and not shown yet.
    bool isPreviewPending() const { return m_previewPending.load(); }

private slots:
    void onBtnClose();
    void onBtnShowAll();
    void onBtnHideAll();
    void onBtnColor();
    void OnListCheckBoxChecked(QTreeWidgetItem* item, int column);
    void onScreenCountChanged(int screen);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setupForm();
    void addElement(int id, const QString& text, const QString& tooltip, const QIcon& icon,
                    bool shown);
    void setColourButton(const QColor& colour);
    // The monitor boxes move with the preview's height; the full height follows.
    void moveMonitorBoxes(int delta);
    // The new full height applied while the panel shows; the main window told when asked.
    void applyHeight(int oldHeight, int newHeight, bool tellMainWindow);

    QSharedPointer<Panel> m_panel;
    PanelTitle* m_frTitle;
    QFrame* m_frameMFMessageBox;
    QLabel* m_MFMessageBox;
    QFrame* m_frameAppSelection;
    QTreeWidget* m_treeApplications;
    QPushButton* m_btnShowAll;
    QPushButton* m_btnHideAll;
    QPushButton* m_btnColor;
    PausablePreview* m_grPreview;
    QCheckBox* m_chkbPrimary;
    QCheckBox* m_chkbSecondary;
    QCheckBox* m_chkbThird;
    QCheckBox* m_chkbFourth;

    QRect m_previewRect;
    int m_previewHeight = 0;
    int m_titleGap = 0;
    std::atomic<bool> m_isShown{false};
    bool m_firstMonitorUpdate = true;
    QSignalMapper m_monitorMapper;
    // Fixed at construction; read by the capture thread.
    std::atomic<int> m_previewWidth{0};

    // Under the curtain's listener lock.
    PreviewReducer m_reducer;
    bool m_hasPreviewFrame = false;
    // One picture at a time crosses to the GUI thread: a busy GUI thread skips frames instead of
    // queueing them.
    std::atomic<bool> m_previewPending{false};
};

class ApplicationSelectionPanel : public Panel {
    Q_OBJECT
public:
    ApplicationSelectionPanel();
    ~ApplicationSelectionPanel() override;
    PanelID getID() override { return PanelID::ApplicationSelection; }
    QString getToolbarTooltip() override;
    QString getStyleName() override { return QStringLiteral("application_selection"); }
    // Offered while presenting in a session whose account has the feature.
    bool canShowInMainWindow() override;
    bool canShowInTrayMenu() override { return canShowInMainWindow(); }
    IPanelWidget* getWidget() override { return widget.data(); }
    IPanelWidget* createWidget(QWidget* parent) override;
    bool preshow() override;
    void deleteWidget();

private:
    QPointer<ApplicationSelectionWidget> widget;
};
