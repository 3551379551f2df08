#pragma once

#include <QSharedPointer>

// The display scale factors by which the forms' design pixels are multiplied. The program draws
// at one scale on this platform (no high-DPI scaling), so both stay 1.0; a test may set others.
class DPITools {
public:
    // Created on first use with both factors 1.0.
    static QSharedPointer<DPITools> Instance();
    static void Delete();

    // The width and height factors. A pair outside 1 to 5, or a height factor greater than the
    // width factor, is reset to 1.0 and 1.0 first.
    static double getWScaleFactorDPI();
    static double getHScaleFactorDPI();

    // Test seam: the factors the screen would report.
    static void setScaleFactors(double width, double height);

private:
    void resetWhenInvalid();

    double wFactor = 1.0;
    double hFactor = 1.0;
};
