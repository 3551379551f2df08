#include "resources/resources.h"

#include <QtGlobal>

// Outside any namespace, as the registration functions rcc writes are global.
static void initFlags() {
    Q_INIT_RESOURCE(flags);
}

static void initImages() {
    Q_INIT_RESOURCE(images);
}

static void initViewer() {
    Q_INIT_RESOURCE(viewer);
}

void Resources::init() {
    initFlags();
    initImages();
    initViewer();
}
