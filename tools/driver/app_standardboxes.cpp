// The toolkit's own windows the program shows, in the program's style, to PNG files under /tmp:
// the join form's standard box for a session ID of too few digits, and the toolkit's own folder
// chooser of the settings page's recording folder. Their buttons and captions are the toolkit's
// texts, translated with the program's language.
#include "resources/resources.h"
#include "tools/driver/drivershell.h"
#include "tools/driver/driverstep.h"
#include "ui/shell/inputwidgets.h"
#include "ui/shell/messageprompt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>

namespace {

void run() {
    // The user's own settings stay untouched.
    QTemporaryDir home;
    drivershell::useOwnHome(home);
    Resources::init();
    drivershell::useProgramStyle();

    MessagePrompt::setAnswerer([](QMessageBox& box) {
        drivershell::showAndSave(box, "/tmp/pandello-session-id-box.png");
        return QMessageBox::Ok;
    });
    SessionIdLineEdit sessionId;
    sessionId.setSessionId(QStringLiteral("12345"));
    bool ok = false;
    sessionId.validate(nullptr, ok);
    MessagePrompt::setAnswerer({});

    QDir(home.path()).mkpath(QStringLiteral("Recordings"));
    QFileDialog chooser(nullptr,
                        QCoreApplication::translate("SettingsWidget",
                                                    "Select where to save recorded sessions"),
                        home.path());
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks |
                       QFileDialog::DontUseNativeDialog);
    chooser.resize(640, 420);
    drivershell::showAndSave(chooser, "/tmp/pandello-folder-chooser.png");
}

DriverStep step("91-app-standard-boxes", run);

} // namespace
