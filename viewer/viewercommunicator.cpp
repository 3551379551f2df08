#include "viewer/viewercommunicator.h"

void ViewerCommunicator::start() {
    screenChannel.initialize();
    controlChannel.initialize();
    screenChannel.start();
    controlChannel.start();
}

void ViewerCommunicator::stop(bool wait) {
    // Both are asked first, so they wind down together.
    screenChannel.stop(false);
    controlChannel.stop(false);
    screenChannel.stop(wait);
    controlChannel.stop(wait);
}
