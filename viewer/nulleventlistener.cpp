#include "viewer/nulleventlistener.h"

NullEventListener& NullEventListener::shared() {
    // Never destroyed: communicators may still point at it while statics are torn down.
    static NullEventListener* const instance = new NullEventListener();
    return *instance;
}
