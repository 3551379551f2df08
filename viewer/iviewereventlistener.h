#pragma once

// The controller's listener of the viewer side of a session.
class IViewerEventListener {
public:
    virtual ~IViewerEventListener() = default;
};

// Where the viewer side shows the presenter's screen.
class IViewerView {
public:
    virtual ~IViewerView() = default;
};
