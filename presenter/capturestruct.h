#pragma once

#include "presenter/monitorinfo.h"

#include <QList>
#include <mutex>
#include <QSharedPointer>

class ScreenCapturer;

// The desktop's monitors, primary first, each with its capture switch. Every operation runs under
// the list's mutex; a position is a place in the list.
//
// The geometry is read from the screens only by initialize and updateMonitorsInfo, which run on
// the GUI thread: Qt changes its list of screens there, and a screen read on another thread may
// be one Qt has just deleted. The relays read the stored rectangles.
class CaptureStruct {
public:
    CaptureStruct();
    virtual ~CaptureStruct();
    CaptureStruct(const CaptureStruct&) = delete;
    CaptureStruct& operator=(const CaptureStruct&) = delete;

    // Rebuilds the list from the screens, the primary monitor alone switched on. GUI thread.
    void initialize();
    // Reads each monitor's geometry again. GUI thread.
    void updateMonitorsInfo();
    void setSecondaryMonitorDefault();
    void enableCapture(int position, bool on);
    bool isEnabled(int position);
    int getMonitorIndex(int position);
    int count();
    // The first monitor containing the point; false when none does.
    bool getMonitorAt(int x, int y, MonitorInfo& found);
    int getFirstEnabled();
    // The bounding rectangle of the switched-on monitors; all four edges 0 when none is on.
    void getCaptureRect(QRect& rect);

    int enabledCount();
    // The rectangle the picture covers: the bounding rectangle of the switched-on monitors, or the
    // primary monitor's when none is on; as last read from the screens.
    QRect captureRect();
    // A copy of the list, for work that must not hold the mutex.
    QList<MonitorInfo> monitors();

private:
    // Under m_mutex.
    void updateCaptureRect();

    QList<MonitorInfo> m_monitors;
    QRect m_captureRect;
    int m_enabledCount = 0;
    QSharedPointer<ScreenCapturer> m_screenCapturer;
    std::mutex m_mutex;
};
