/*
 * Default wait: sleeps the full time, with no early wake.
 */
#include "presenter/iscreenproducer.h"

#include "runtime/thread.h"

void IScreenProducer::waitForScreen(int ms) {
    Thread::sleep(static_cast<unsigned long long>(ms));
}
