// The application settings page in the program's main window, in a home of its own: first with
// a manually given proxy on a port where nothing listens (the notice shows), then with the
// automatic choice picked from the source list. Both rendered to PNG files under /tmp.
#include "tools/driver/driverstep.h"
#include "tools/driver/settingsscene.h"
#include "ui/shell/qcustomcombobox.h"

#include <QListWidget>

#include <cstdio>

namespace {

void run() {
    drivershell::SettingsScene scene(4);
    if (!scene.panel) {
        std::printf("the main window has no settings panel\n");
        return;
    }
    // The language list shows the language the page is drawn in. The stored one stays English:
    // applied by the controller, it would install translations the driver's check cannot take
    // away to read the English texts.
    if (scene.page && !drivershell::checkedLanguage().isEmpty())
        scene.page->updateLanguageIndex(
            scene.page->findLanguageIndex(drivershell::checkedLanguage()));
    const bool shown = scene.noticeShown();
    drivershell::runEventsFor(300);
    std::printf("notice %s\n", shown ? "shown" : "hidden");
    drivershell::save(*scene.window, "/tmp/pandello-settings-manual.png");

    if (auto* sources =
            scene.window->findChild<QCustomComboBox*>(QStringLiteral("m_comboProxySource")))
        emit sources->listWidget()->itemClicked(sources->listWidget()->item(0));
    drivershell::runEventsFor(500);
    drivershell::save(*scene.window, "/tmp/pandello-settings-automatic.png");
}

DriverStep step("92-app-settings", run);

} // namespace
