/*
 * Keeps one lazily created shared DPITools holding the width and height scale factors.
 * setScaleFactors stores the factors without any check. Each getter resets both factors to 1.0
 * when either lies outside 1 to 5, or when the height factor exceeds the width factor. Delete
 * drops the instance, and the next call makes a new one.
 */
#include "ui/shell/dpitools.h"

namespace {

QSharedPointer<DPITools>& instance() {
    static QSharedPointer<DPITools> tools;
    return tools;
}

} // namespace

QSharedPointer<DPITools> DPITools::Instance() {
    if (!instance())
        instance().reset(new DPITools());
    return instance();
}

void DPITools::Delete() {
    instance().reset();
}

void DPITools::resetWhenInvalid() {
    const bool inRange = wFactor >= 1.0 && wFactor <= 5.0 && hFactor >= 1.0 && hFactor <= 5.0;
    // The reset overwrites the stored values: 1.5 and 2.0 both become 1.0, as do 0.8 and 0.8.
    if (!inRange || hFactor > wFactor) {
        wFactor = 1.0;
        hFactor = 1.0;
    }
}

double DPITools::getWScaleFactorDPI() {
    const QSharedPointer<DPITools> tools = Instance();
    tools->resetWhenInvalid();
    return tools->wFactor;
}

double DPITools::getHScaleFactorDPI() {
    const QSharedPointer<DPITools> tools = Instance();
    tools->resetWhenInvalid();
    return tools->hFactor;
}

void DPITools::setScaleFactors(double width, double height) {
    const QSharedPointer<DPITools> tools = Instance();
    tools->wFactor = width;
    tools->hFactor = height;
}
