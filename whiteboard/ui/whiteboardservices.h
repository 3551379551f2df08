#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>

#include <functional>

class ConfigurationManager;
class CurtainManager;
class ViewerDlg;

// What the whiteboard views need of the controller; the controller installs it once
// (WhiteboardServices::install) and empties it when it goes. An empty function answers with the
// default written beside it. GUI thread.
struct WhiteboardServices {
    // This instance's participant id in the session (0).
    std::function<int()> ownId;
    // The presenter's own zoom percent of the shared picture (100).
    std::function<int()> presenterZoomPercent;
    // On a viewer: the zoom percent of the presenter's stream as last received (100).
    std::function<int()> receivedZoomPercent;
    // The controller's viewer window (null).
    std::function<ViewerDlg*()> viewerWindow;
    // The desktop monitor's answers: the index of the one captured screen, -1 when not one
    // (-1); whether the capture runs at double pixel density (false).
    std::function<int()> captureIndex;
    std::function<bool()> usingRetina;
    // Hands the picture blended into every captured frame; a null picture stops the blending.
    std::function<void(const QImage&)> setWhiteboardImage;
    // The captured screen's top-left corner from the desktop's top-left corner (false, (0, 0)).
    std::function<bool(int screen, QPoint& offset)> calcWhiteboardCoordsOffset;
    // Sends a module message to one participant.
    std::function<void(unsigned char code, int participantId, const unsigned char* data,
                       int length)>
        sendModuleMessage;

    // The program's settings (null: none, so the save folder is not remembered and the pricing
    // address has no host).
    std::function<ConfigurationManager*()> configuration;

    // Whether this instance presents now (false); the application state, 0 with no session (0).
    std::function<bool()> isPresenter;
    std::function<int()> applicationState;
    // This instance's participant colour (invalid: the overlay picks its own).
    std::function<QColor()> ownColour;
    // The session's whiteboard features: the account may use it, the presenter's profile allows
    // it (false, false).
    std::function<bool()> whiteboardEnabled;
    std::function<bool()> whiteboardAllowed;
    // The curtain the overlay registers with, so it is never hidden from the shared picture
    // (null: none).
    std::function<CurtainManager*()> curtain;

    static void install(WhiteboardServices services);
    static const WhiteboardServices& current();

    // The calls with their defaults.
    static int getOwnId();
    // Percent values outside 10 to 100 (none received yet) count as 100.
    static int getPresenterZoomPercent();
    static int getReceivedZoomPercent();
    static ViewerDlg* getViewerWindow();
    static int getCaptureIndex();
    static bool isUsingRetina();
    static void handWhiteboardImage(const QImage& image);
    static bool getCoordsOffset(int screen, QPoint& offset);
    static ConfigurationManager* getConfiguration();
    static bool getIsPresenter();
    static int getApplicationState();
    static QColor getOwnColour();
    static bool isWhiteboardEnabled();
    static bool isWhiteboardAllowed();
    static CurtainManager* getCurtain();
    static void send(unsigned char code, int participantId, const unsigned char* data, int length);
};
