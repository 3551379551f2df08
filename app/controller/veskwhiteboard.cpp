// The controller's side of the whiteboard: the viewer's permission to draw as the presenter gives
// and withdraws it, and what viewers draw reaching this presenter's overlay. GUI thread.
#include "app/sessionevents/customevent.h"
#include "app/controller/vesk.h"
#include "app/controller/veskpanelaccess.h"
#include "runtime/log.h"
#include "whiteboard/ui/highlighttoolbar.h"
#include "whiteboard/ui/whiteboardpanel.h"
#include "whiteboard/ui/whiteboardwidget.h"

#include <cstring>
#include <memory>

namespace {

// How long the whiteboard's button blinks when the presenter lets this viewer draw.
constexpr int kWhiteboardBlinkMs = 3000;

QSharedPointer<WhiteboardPanel> whiteboardPanel() {
    return veskpanels::panelOf<WhiteboardPanel>(Panel::PanelID::Whiteboard);
}

WhiteboardWidget* whiteboardWidget() {
    const QSharedPointer<WhiteboardPanel> panel = whiteboardPanel();
    return panel ? panel->whiteboardWidget() : nullptr;
}

} // namespace

void Vesk::onWhiteboardEnabled() {
    logInfo("Vesk::onWhiteboardEnabled");
    const QSharedPointer<WhiteboardPanel> panel = whiteboardPanel();
    if (!panel)
        return;
    startPanelBtnBlink(int(Panel::PanelID::Whiteboard), kWhiteboardBlinkMs);
    panel->setShowFlag(true);
    updateActionButtons();
    if (MainWindow::exists())
        MainWindow::Instance()->getPanelsManager()->notifyUpdateParticipantList();
    if (WhiteboardWidget* widget = panel->whiteboardWidget())
        widget->setResetPending(true);
}

void Vesk::onWhiteboardDisabled() {
    logInfo("Vesk::onWhiteboardDisabled");
    const QSharedPointer<WhiteboardPanel> panel = whiteboardPanel();
    if (!panel)
        return;
    stopPanelBtnBlink(int(Panel::PanelID::Whiteboard));
    panel->setShowFlag(false);
    // The panel and the overlay go with the button: left up, they would let the viewer draw
    // strokes the presenter no longer takes.
    panel->hidePanel();
    updateActionButtons();
}

void Vesk::onWhiteboardGObject(const CustomEvent& event) {
    WhiteboardWidget* widget = whiteboardWidget();
    const int length = event.payload() ? int(event.getValue2()) : 0;
    if (!widget || length <= 0)
        return;
    auto data = std::make_unique<unsigned char[]>(size_t(length));
    std::memcpy(data.get(), event.payload(), size_t(length));
    widget->processViewerData(std::move(data), length, event.getSender());
}

void Vesk::onWhiteboardPointerNew() {
    if (WhiteboardWidget* widget = whiteboardWidget())
        widget->processPointerNew();
}

void Vesk::clearWhiteboardShowFlag() {
    if (const QSharedPointer<WhiteboardPanel> panel = whiteboardPanel())
        panel->setShowFlag(false);
}

void Vesk::createWhiteboardParticipantList() {
    if (WhiteboardWidget* widget = whiteboardWidget())
        if (HighlightToolbar* toolbar = widget->getToolbar())
            toolbar->createParticipantList();
}
