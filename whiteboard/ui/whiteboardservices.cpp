/*
 * Holds one set of controller callbacks in a function-local static and answers each static getter
 * from it. install replaces the whole set at once and points GTextViewer's zoom source at
 * getReceivedZoomPercent. Every getter checks its function and returns the default written in the
 * header when that function is empty.
 */
#include "whiteboard/ui/whiteboardservices.h"

#include "whiteboard/gtextviewer.h"

namespace {

WhiteboardServices& installed() {
    static WhiteboardServices services;
    return services;
}

int percentOrFull(const std::function<int()>& read) {
    // A missing function counts as 100, and so does any result outside 10 to 100: 5 or 150 give
    // 100, while 50 stays 50.
    const int percent = read ? read() : 100;
    return percent >= 10 && percent <= 100 ? percent : 100;
}

} // namespace

void WhiteboardServices::install(WhiteboardServices services) {
    // The whole set is replaced, so a function left empty here drops any earlier answer for it.
    installed() = std::move(services);
    GTextViewer::zoomPercentSource = &WhiteboardServices::getReceivedZoomPercent;
}

const WhiteboardServices& WhiteboardServices::current() {
    return installed();
}

int WhiteboardServices::getOwnId() {
    return installed().ownId ? installed().ownId() : 0;
}

int WhiteboardServices::getPresenterZoomPercent() {
    return percentOrFull(installed().presenterZoomPercent);
}

int WhiteboardServices::getReceivedZoomPercent() {
    return percentOrFull(installed().receivedZoomPercent);
}

ViewerDlg* WhiteboardServices::getViewerWindow() {
    return installed().viewerWindow ? installed().viewerWindow() : nullptr;
}

int WhiteboardServices::getCaptureIndex() {
    return installed().captureIndex ? installed().captureIndex() : -1;
}

bool WhiteboardServices::isUsingRetina() {
    return installed().usingRetina ? installed().usingRetina() : false;
}

void WhiteboardServices::handWhiteboardImage(const QImage& image) {
    if (installed().setWhiteboardImage)
        installed().setWhiteboardImage(image);
}

bool WhiteboardServices::getCoordsOffset(int screen, QPoint& offset) {
    // Reset first, so a missing function leaves (0, 0) with false; a function that is set keeps
    // whatever it wrote.
    offset = QPoint();
    return installed().calcWhiteboardCoordsOffset &&
           installed().calcWhiteboardCoordsOffset(screen, offset);
}

void WhiteboardServices::send(unsigned char code, int participantId, const unsigned char* data,
                              int length) {
    if (installed().sendModuleMessage)
        installed().sendModuleMessage(code, participantId, data, length);
}

ConfigurationManager* WhiteboardServices::getConfiguration() {
    return installed().configuration ? installed().configuration() : nullptr;
}

namespace {

template <typename T> T answer(const std::function<T()>& read, T fallback) {
    // Shared by the getters whose default is a plain value: it calls read when set, else returns
    // fallback.
    return read ? read() : fallback;
}

} // namespace

bool WhiteboardServices::getIsPresenter() {
    return answer(installed().isPresenter, false);
}

int WhiteboardServices::getApplicationState() {
    return answer(installed().applicationState, 0);
}

QColor WhiteboardServices::getOwnColour() {
    return answer(installed().ownColour, QColor());
}

bool WhiteboardServices::isWhiteboardEnabled() {
    return answer(installed().whiteboardEnabled, false);
}

bool WhiteboardServices::isWhiteboardAllowed() {
    return answer(installed().whiteboardAllowed, false);
}

CurtainManager* WhiteboardServices::getCurtain() {
    return installed().curtain ? installed().curtain() : nullptr;
}
