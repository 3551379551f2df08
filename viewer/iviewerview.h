#pragma once

#include "codec/idecoderlistener.h"

#include <QString>

class ViewerCommunicator;

// How the viewer communicator and its relay threads drive the viewer window. The decoder's
// callbacks come on the screen relay thread; the pointer position on the control relay thread;
// the pointer shape and the presenter notice on the session thread. An implementation hands GUI
// work to the GUI thread itself.
class IViewerView : public IDecoderListener {
public:
    ~IViewerView() override = default;

    // The picture is forgotten (every attach).
    virtual void reset() = 0;
    virtual void redraw() = 0;
    // The screen relay has started relaying.
    virtual void onConnected() = 0;
    virtual void onDisconnected() = 0;
    // The text of the presenter's pause notice, and whether the pause is the system's own
    // (`system` true) rather than the presenter's.
    virtual void setPauseText(const QString& text) = 0;
    virtual void onPause(bool system) = 0;
    // The presenter's pointer moved or changed shape; `recentInput` while remote-control input
    // was played on the presenter moments ago.
    virtual void onMousePos(int x, int y, unsigned long cursorId, bool recentInput) = 0;
    // A pointer shape in its serialised form, `length` bytes, valid during the call only.
    virtual void onMouseCursor(unsigned long cursorId, unsigned char* shape, int length) = 0;
    virtual void onPresenterInfo(int presenterId, bool flag) = 0;
    // The screen relay started relaying: cached pointer shapes belong to an earlier presenter.
    virtual void onScreenReset() = 0;
    // A picture (all its chunks) is about to be decoded.
    virtual void onDecodeBegin() = 0;

    // Set by ViewerCommunicator::setView; the view calls back through it.
    ViewerCommunicator* communicator = nullptr;
};
