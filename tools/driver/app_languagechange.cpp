// The application settings page while the user changes its language on it, with a manually given
// proxy on a port where nothing listens, so that the red notice shows, and the kind "No Proxy":
// one language after the other, left to right and right to left, each drawn to a PNG file under
// /tmp. What the page shows after a change must be what it shows when it is made in that language.
#include "tools/driver/driverstep.h"
#include "tools/driver/settingsscene.h"

#include <cstdio>

namespace {

void run() {
    drivershell::SettingsScene scene(0);
    if (!scene.page) {
        std::printf("the settings page is not shown\n");
        return;
    }
    std::printf("notice %s\n", scene.noticeShown() ? "shown" : "hidden");
    // Chosen on the page, as a user would, each drawn once its windows have answered the change.
    const char* const languages[] = {"el", "ar", "el", "bs", "ar", "mt", "et", "ar", "en"};
    int n = 0;
    for (const char* code : languages) {
        scene.page->onMenuLanguage(scene.page->findLanguageIndex(QString::fromLatin1(code)));
        drivershell::runEventsFor(500);
        const QByteArray picture = QStringLiteral("/tmp/pandello-settings-change-%1-%2.png")
                                       .arg(++n)
                                       .arg(QLatin1String(code))
                                       .toLatin1();
        drivershell::save(*scene.window, picture.constData());
    }
}

DriverStep step("92-language-change-settings", run);

} // namespace
