#pragma once

#include "ui/shell/ipanelwidget.h"
#include "ui_highlightwndclass.h"

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QSharedPointer>

#include <array>
#include <memory>

class ColorWindow;
class LayeredWindow;
class Panel;
class ParticipantInfo;
class PenWidthWindow;
class QAction;
class QMenu;
class QPushButton;
class QSignalMapper;
class QToolBar;

// The whiteboard panel's widget: a title bar over seven picture buttons that drive the drawing
// overlay. Four of them open a pop-up (the tools, the colour and pen-width pickers, the erasers
// menu); the text button picks the text tool and the save button writes a picture of the
// annotated screen. Every choice becomes a call on the overlay or one of the colour and width
// signals it receives, and the buttons' icons mirror the tool, colour and width in use.
//
// The pop-ups are top-level windows without parent, owned here; at most one is open at a time and
// each closes when the mouse leaves it. GUI thread.
class HighlightToolbar : public IPanelWidget {
    Q_OBJECT
public:
    static const char* const BALLOON_TEXT_WHITEBOARD;
    // Form units, before scaling.
    static constexpr int ICON_SIDE = 30;
    static constexpr int CONTRAST_SHIFT = 120;
    // The highest channel sum that is lightened rather than darkened.
    static constexpr int CONTRAST_SUM_LIMIT = 386;

    HighlightToolbar(QSharedPointer<Panel> panel, LayeredWindow* overlay, QWidget* parent);
    ~HighlightToolbar() override;

    // The pickers' choices: passed on to the overlay and shown on the buttons.
    void newChosenColor(QColor colour);
    void newChosenWidth(int width);
    // The contrast rule: +120 on each channel when their sum is at most 386, else -120, clamped.
    static void modifyColor(QColor& colour);
    // The picture with the submenu marker painted over it, as the button's icon.
    void modifyAndSetButtonIcon(QPushButton* button, QPixmap& picture);
    // The feature notice over the buttons: with true every button is disabled and the notice with
    // its pricing link shows; the title bar's buttons keep working.
    void disableAllExceptMFMessageBox(bool disable);
    void retranslate();
    void retranslateBalloon();
    // Every "[newline]" becomes "<br/>".
    static void formatBalloonText(QString& text);

    QString getBalloonConfigItem() override;
    QString getTranslatedText() override;
    PanelTitle* getWidgetTitle() override;

    // The save dialog's filter text: ";;FORMAT (*.format)" for every format a picture can be
    // written in, so its first entry is empty.
    static QString saveFilterText();
    // The file name with a suffix: kept when it has one; else the selected filter's format
    // (".png" for the PNG entry) or, with none selected, ".png".
    static QString withSaveSuffix(const QString& file, const QString& selectedFilter);
    // The address of the service's pricing page, with the interface language.
    static QString pricingAddress();

    // ---- Read by the whiteboard panel, the tests and the driver ----
    Ui_HighlightWndClass& form() { return ui; }
    QToolBar* getToolsPopup() const { return toolsPopup.get(); }
    ColorWindow* getColorWindow() const { return colorWindow.get(); }
    PenWidthWindow* getPenWidthWindow() const { return penWidthWindow.get(); }
    QMenu* getErasersMenu() const { return erasersMenu.get(); }
    QMenu* getParticipantsMenu() const { return participantsMenu.get(); }
    // Only a presenter gives the drawing right, so only its participants button works.
    void setParticipantBtnEnabled(bool enabled);

    // ---- The participants menu: who else may draw on this presenter's screen ----
    // (Re)builds the menu from the session's participants but this instance's own; every mark
    // is forgotten and nothing is sent.
    void createParticipantList();
    // Adds an unchecked entry, enabled only when the participant has the multi-user whiteboard
    // right; a checked "All users" turns into single marks first. Null, or no menu: nothing.
    void addParticipant(QSharedPointer<ParticipantInfo> participant);
    // Removes the participant's entry and sends nothing; the participant loses the right.
    void removeParticipant(QSharedPointer<ParticipantInfo> participant);
    // Gives the participant's entry its current screen name.
    void renameParticipant(QSharedPointer<ParticipantInfo> participant);
    // The "All users" entry, or null without a menu.
    QAction* getAllUsersAction() const;
    // The participant's entry, or null.
    QAction* participantAction(int participantId) const;
    // Whether the participant was let draw: its entry has the right and is checked, or "All
    // users" is.
    bool isDrawingAllowed(int participantId) const;
    // Withdraws the right from everyone the menu let draw (72 to each) and clears the marks
    // that stand for it.
    void withdrawDrawingRights();
    // Where a menu of that width opens when wanted at `at`: pulled left so that its right edge
    // stays on the screen.
    static QPoint menuPosition(QPoint at, int width, const QRect& screen);
    // Where a pop-up of that size opens when wanted at `wanted`: there when it fits on `area`,
    // else moved only as far as needed for all of it to be on `area`.
    static QPoint popupPosition(QPoint wanted, QSize size, const QRect& area);
    // Where the overlay lets clicks through to this toolbar: the toolbar and its open pop-ups,
    // in global coordinates.
    QRegion ownScreenAreas() const;
    const QString& getDefaultSaveFolder() const { return defaultSaveFolder; }
    // The prepared (scaled) picture of that name; a null picture for an unknown one.
    QPixmap picture(const QString& name) const { return pictures.value(name); }

signals:
    void colorChanged(const QColor& colour);
    void penWidthChanged(int width);
    void btnCloseClicked();
    // The participant may no longer draw here (unchecked, or left the menu).
    void drawingRightWithdrawn(int participantId);

public slots:
    // Mirrors the overlay's tool on the tools button.
    void onUsedTool(int tool);
    void onBtnToolsClicked();
    void onBtnColorClicked();
    void onBtnWidthClicked();
    void onBtnTextClicked();
    void onBtnErasersClicked();
    void onBtnSaveClicked();
    // The participants menu comes with the drawing right; until then the button does nothing.
    void onBtnParticipantsClicked();
    void onBtnRollPanel();
    void onToolsMapperMapped(int tool);
    void onEraseAllClicked();
    void onEraserClicked();
    void onParticipantActionTriggered(QAction* action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setupObjectsWithScaleFactorDPI();
    void setHighlightButtonsProperties();
    void createToolMenuActions();
    void createEraserMenuActions();
    void loadPictures();
    // The colour button's picture: the colour's square (outlined in its contrast colour) on
    // tool_color.png; the transparent colour shows a white grid on grey when `gridForErasing`.
    QPixmap colourSquare(const QColor& colour, bool gridForErasing) const;
    // The five pop-ups; the participants menu is null until built.
    std::array<QWidget*, 5> popups() const;
    // Hides every pop-up but `keep`.
    void hidePopups(QWidget* keep = nullptr);
    // Hides the others, then puts the pop-up at (10, 10) of its button, or as near as the
    // screen lets all of it show, and shows it.
    void openPopup(QWidget* popup, QPushButton* button, bool activate);
    void setToolIcon(int tool);
    // The notice's text, its link leading to the pricing page in the interface language.
    void showNoticeText();
    // Gives the notice the lines its text needs: its place holds the English text; a longer
    // translation takes more lines below it, and the notice's frame and the toolbar grow with it,
    // while the notice is `shown`; hidden, it leaves the toolbar its own height.
    void fitNotice(bool shown);
    // The participant entries in menu order (no separator, no "All users").
    QList<QAction*> participantActions() const;
    void sendDrawingRight(int participantId, bool allowed);
    // The picture of this program's screen to save: the whole desktop (presenter) or the viewer
    // window's picture of the shared screen (viewer).
    QPixmap pictureToSave() const;

    Ui_HighlightWndClass ui;
    QPointer<LayeredWindow> overlay;
    QSignalMapper* toolsMapper = nullptr;
    std::unique_ptr<QToolBar> toolsPopup;
    std::unique_ptr<ColorWindow> colorWindow;
    std::unique_ptr<PenWidthWindow> penWidthWindow;
    std::unique_ptr<QMenu> erasersMenu;
    std::unique_ptr<QMenu> participantsMenu;
    QString defaultSaveFolder;
    QSharedPointer<Panel> panel;
    QHash<QString, QPixmap> pictures;
    // The notice's height as the form places it, and how much it and the toolbar have grown.
    int noticeDesignHeight = 0;
    int noticeGrowth = 0;
};
