#pragma once

#include "platform/screenlayout.h"

class QScreen;

namespace platform {

// The layout of Qt's screens, in Qt's order; follows screens that come, go or change size.
class QtScreenLayout : public ScreenLayout {
    Q_OBJECT
public:
    QtScreenLayout();

    int screenCount() const override;
    int primaryScreen() const override;
    QRect screenGeometry(int index) const override;
    QRect availableGeometry(int index) const override;
    QRect desktopGeometry() const override;

private:
    void watch(QScreen* screen);
    void onScreensChanged();
    QScreen* screenAt(int index) const;
};

}  // namespace platform
