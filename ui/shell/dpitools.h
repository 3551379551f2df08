#pragma once

// Display scale factors of the screen the program runs on.
class DPITools {
public:
    // The horizontal scale factor; the program draws at one scale on this platform.
    static double getWScaleFactorDPI() { return 1.0; }
};
