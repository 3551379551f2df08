#pragma once

// Desktop composition effects; there are none to manage on this platform.
class AeroManager {
public:
    virtual ~AeroManager() = default;
    void initialize() {}
    void deinitialize() {}
    void enableAero(bool) {}
    void keepAero() {}
    void restoreAero() {}
    bool isAeroEnabled() const { return false; }
    bool isAeroAvailable() const { return false; }
};
