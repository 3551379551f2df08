#include "tools/driver/driverstep.h"

#include "app/controller/vesk.h"
#include "model/texttemplates.h"
#include "tools/driver/windowcheck.h"

#include "platform/x11support.h"
#include "presenter/cursorcapturer.h"
#include "resources/resources.h"
#include "ui/shell/labelfit.h"
#include "ui/shell/righttoleftmirror.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int runVoiceCommand(int argc, char** argv);

int main(int argc, char** argv) {
    // "pandello-driver voice ...": one voice caller, without windows.
    if (argc >= 2 && std::strcmp(argv[1], "voice") == 0) {
        QCoreApplication app(argc, argv);
        return runVoiceCommand(argc, argv);
    }
    platform::initX11Threads();
    // Capture and window steps need an application object; without a display the windows are
    // drawn on the offscreen platform, and capture steps show what they do without one.
    const char* display = std::getenv("DISPLAY");
    const char* platformName = std::getenv("QT_QPA_PLATFORM");
    if ((!display || !*display) && (!platformName || !*platformName))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        platform::installX11ErrorHandler();
    CursorCapturer::install();

    // PANDELLO_DRIVER_LANGUAGE=<code of the language list> draws every window in that language
    // (the toolkit's own, the general, then the custom translation, as the program installs
    // them; Arabic right to left).
    // With PANDELLO_DRIVER_CHANGE_FROM=<another code> besides, the windows are made in that one
    // and each is turned into the first just before it is looked over or drawn.
    QTranslator toolkit;
    QTranslator general;
    QTranslator custom;
    QTranslator previousToolkit;
    QTranslator previousGeneral;
    QTranslator previousCustom;
    auto load = [](const QString& name, QTranslator& toolkitTranslator,
                   QTranslator& generalTranslator, QTranslator& customTranslator) {
        std::vector<QTranslator*> loaded;
        const QString toolkitFile = Vesk::toolkitTranslationFile(name);
        if (!toolkitFile.isEmpty() && toolkitTranslator.load(toolkitFile))
            loaded.push_back(&toolkitTranslator);
        for (auto [translator, file] :
             {std::pair{&generalTranslator, QStringLiteral(":/languages/vesk_")},
              std::pair{&customTranslator, QStringLiteral(":/languages/custom_")}}) {
            if (translator->load(file + name + QStringLiteral(".qm")))
                loaded.push_back(translator);
            else
                std::printf("no translation %s%s.qm\n", qPrintable(file), qPrintable(name));
        }
        return loaded;
    };
    if (const char* code = std::getenv("PANDELLO_DRIVER_LANGUAGE"); code && *code) {
        Resources::init();
        RightToLeftMirror::install();
        LabelFit::install();
        // A check hears of every text looked up that no translation holds.
        if (drivershell::checking())
            QCoreApplication::installTranslator(&drivershell::missedLookups());
        QString name = QString::fromLatin1(code);
        drivershell::languageTranslators() = load(name, toolkit, general, custom);
        if (const char* from = std::getenv("PANDELLO_DRIVER_CHANGE_FROM"); from && *from) {
            name = QString::fromLatin1(from);
            drivershell::previousLanguage() = name;
            drivershell::previousTranslators() =
                load(name, previousToolkit, previousGeneral, previousCustom);
        }
        // The windows that follow the language in their addresses and wording read it here, as
        // the controller sets it when it applies a language.
        TextTemplates::Instance()->setCurrentLanguage(name);
        for (QTranslator* translator : drivershell::previousTranslators().empty()
                                           ? drivershell::languageTranslators()
                                           : drivershell::previousTranslators())
            QCoreApplication::installTranslator(translator);
    }

    // A step's controller follows a change as the program's does: where it read the language
    // tables it applies the new language, and it renews what it keeps itself (the tray menu).
    drivershell::FollowLanguage controllerFollows([](const QString& code) {
        const QSharedPointer<Vesk> controller = Vesk::existingInstance();
        if (!controller)
            return;
        const auto& tables = controller->getTranslations();
        for (int i = 0; i < tables.getCount(); ++i)
            if (tables[i].code == code)
                return controller->setLanguage(i);
        controller->retranslateOwnParts();
    });

    // "pandello-driver NAME..." runs only the steps whose names contain one of the given texts.
    for (const auto& [name, run] : DriverStep::steps()) {
        bool wanted = argc < 2;
        for (int i = 1; i < argc && !wanted; ++i)
            wanted = std::strstr(name.c_str(), argv[i]) != nullptr;
        if (!wanted)
            continue;
        std::printf("== %s\n", name.c_str());
        run();
    }
    return 0;
}
