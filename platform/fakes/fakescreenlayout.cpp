/*
 * Keeps screen geometries in two tables, full and available, indexed alike. Queries resolve -1 to
 * the primary index and answer an empty QRect for any index out of range.
 */
#include "platform/fakes/fakescreenlayout.h"

namespace platform {

FakeScreenLayout::FakeScreenLayout() {
    m_geometries = {QRect(0, 0, 1920, 1080)};
    m_available = m_geometries;
}

void FakeScreenLayout::setScreens(const QVector<QRect>& geometries, int primary) {
    const QVector<QRect> before = m_geometries;
    m_geometries = geometries;
    m_available = geometries;
    // A primary outside the new table falls back to 0.
    m_primary = primary >= 0 && primary < geometries.size() ? primary : 0;
    // A change of count sends only screenCountChanged, with no resized for screens whose geometry
    // also changed.
    if (before.size() != geometries.size()) {
        emit screenCountChanged(geometries.size());
        return;
    }
    for (int i = 0; i < geometries.size(); ++i)
        if (before.at(i) != geometries.at(i))
            emit resized(i);
}

void FakeScreenLayout::setAvailableGeometry(int index, const QRect& rect) {
    if (index >= 0 && index < m_available.size())
        m_available[index] = rect;
}

int FakeScreenLayout::resolve(int index) const {
    if (index == -1)
        index = m_primary;
    // With three screens and primary 1, index -1 gives 1 and index 3 gives -1.
    return index >= 0 && index < m_geometries.size() ? index : -1;
}

int FakeScreenLayout::screenCount() const {
    return m_geometries.size();
}

int FakeScreenLayout::primaryScreen() const {
    return m_geometries.isEmpty() ? 0 : m_primary;
}

QRect FakeScreenLayout::screenGeometry(int index) const {
    int i = resolve(index);
    return i < 0 ? QRect() : m_geometries.at(i);
}

QRect FakeScreenLayout::availableGeometry(int index) const {
    int i = resolve(index);
    return i < 0 ? QRect() : m_available.at(i);
}

QRect FakeScreenLayout::desktopGeometry() const {
    // The union of all screens: (0,0,1920,1080) and (1920,0,1280,1024) give (0,0,3200,1080); an
    // empty table gives a null rect.
    QRect all;
    for (const QRect& r : m_geometries)
        all |= r;
    return all;
}

}  // namespace platform
