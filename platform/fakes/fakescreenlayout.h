#pragma once

#include "platform/screenlayout.h"

#include <QVector>

namespace platform {

// A layout from a table, for tests: screens are set and changed by hand and the change notices
// follow as Qt's would.
class FakeScreenLayout : public ScreenLayout {
    Q_OBJECT
public:
    // One 1920x1080 screen at the origin.
    FakeScreenLayout();

    // Replaces the table; the available geometry of each screen becomes its geometry. Notices a
    // change of count, else each screen whose geometry changed.
    void setScreens(const QVector<QRect>& geometries, int primary = 0);
    void setAvailableGeometry(int index, const QRect& rect);

    int screenCount() const override;
    int primaryScreen() const override;
    QRect screenGeometry(int index) const override;
    QRect availableGeometry(int index) const override;
    QRect desktopGeometry() const override;

private:
    int resolve(int index) const;

    QVector<QRect> m_geometries;
    QVector<QRect> m_available;
    int m_primary = 0;
};

}  // namespace platform
