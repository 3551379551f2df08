/*
 * Registers each compiled-in resource bundle with Qt's resource system; init runs the groups in a
 * fixed order, and the audio bundle is registered only in builds that define its macro.
 */
#include "resources/resources.h"

#include <QtGlobal>

// Outside any namespace, as the registration functions rcc writes are global.
static void initFlags() {
    Q_INIT_RESOURCE(flags);
}

static void initApplicationSets() {
    Q_INIT_RESOURCE(app);
    Q_INIT_RESOURCE(mac);
}

static void initViewer() {
    Q_INIT_RESOURCE(viewer);
}

static void initLanguages() {
    Q_INIT_RESOURCE(languages);
    Q_INIT_RESOURCE(customlanguages);
}

static void initAudio() {
#ifdef PANDELLO_AUDIO_RESOURCES
    Q_INIT_RESOURCE(audio);
#endif
}

void Resources::init() {
    initFlags();
    initApplicationSets();
    initViewer();
    initLanguages();
    initAudio();
}
