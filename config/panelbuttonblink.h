#pragma once

#include <functional>

// How a feature record reaches the main window's toolbar: when a switch that opens a panel
// changes while the record is read, the panel's toolbar button starts or stops blinking. The
// controller installs the two handlers when it is built; until then nothing blinks. Used on the
// GUI thread only.
class PanelButtonBlink {
public:
    // The main window's ids of the panels the feature switches open.
    static constexpr int SESSION_INFORMATION_PANEL = 0;
    static constexpr int FILE_TRANSFER_PANEL = 9;
    static constexpr int CHAT_PANEL = 12;

    using Handler = std::function<void(int panelId)>;

    // Empty handlers take the previous ones away.
    static void install(Handler start, Handler stop);
    static void start(int panelId);
    static void stop(int panelId);
    // Starts the blinking when a switch goes from off to on, stops it when it goes from on to off.
    static void follow(int panelId, bool was, bool now);
};
