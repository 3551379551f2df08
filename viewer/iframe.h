#pragma once

#include <QFrame>

// The frame the viewer window is built on; it remembers whether the window shows the whole
// screen scaled into it (fit) or one to one, as the window last zoomed.
class IFrame : public QFrame {
    Q_OBJECT

public:
    explicit IFrame(QWidget* parent = nullptr);

    bool isZoomFit() const { return m_zoomFit; }
    void setZoomFit(bool fit) { m_zoomFit = fit; }

private:
    bool m_zoomFit = false;
};
