// Renders the voice-conference panel's widget on its two pages, the join page and the page of a
// running telephone conference (as a received start notice leaves it), to
// /tmp/pandello-voice-panel.png.
#include "tests/support/eventloop.h"
#include "tools/driver/driverstep.h"
#include "voice/ui/audiosessionpanel.h"

#include <QHBoxLayout>
#include <QWidget>

#include <cstdio>

namespace {

void run() {
    QWidget window;
    window.setWindowTitle(QStringLiteral("Voice conference"));
    auto* layout = new QHBoxLayout(&window);
    AudioSessionPanel joinPage;
    AudioSessionPanel telcoPage;
    telcoPage.onTelcoSessionRemoteStarted(true);
    for (AudioSessionPanel* panel : {&joinPage, &telcoPage}) {
        IPanelWidget* widget = panel->createWidget(&window);
        widget->setMinimumWidth(260);
        widget->setCurrentHeight(widget->getOriginalHeight());
        widget->show();
        layout->addWidget(widget);
    }
    window.resize(560, 90);
    window.show();
    runEventsFor(200);
    const char* path = "/tmp/pandello-voice-panel.png";
    const bool saved = window.grab().save(QString::fromLatin1(path));
    std::printf("%s %s\n", saved ? "wrote" : "could not write", path);
}

DriverStep step("93-voice-panel", run);

} // namespace
