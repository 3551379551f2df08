#pragma once

// The whiteboard toolbar over a real drawing overlay, in a home folder of the test's own whose
// settings file the toolbar remembers its save folder in. Prompts and the save dialog are
// answered by the test.

#include "config/configurationmanager.h"
#include "tests/config/configtestsupport.h"
#include "tests/whiteboard/ui/overlaytesting.h"
#include "ui/shell/dpitools.h"
#include "whiteboard/ui/highlighttoolbar.h"
#include "whiteboard/ui/pickers.h"

#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QToolBar>

namespace overlaytest {

class ToolbarTest : public OverlayTest {
protected:
    void SetUp() override {
        OverlayTest::SetUp();
        WhiteboardServices services = WhiteboardServices::current();
        services.configuration = [this] { return &settings; };
        WhiteboardServices::install(services);
    }

    void TearDown() override {
        toolbar.reset();
        MessagePrompt::setSaveFileAnswerer({});
        DPITools::setScaleFactors(1.0, 1.0);
        OverlayTest::TearDown();
    }

    HighlightToolbar& makeToolbar(bool presenterMode) {
        make(presenterMode);
        toolbar = std::make_unique<HighlightToolbar>(panel, overlay.get(), nullptr);
        toolbar->show();
        QCoreApplication::processEvents();
        return *toolbar;
    }

    QPushButton* button(const char* name) const {
        return toolbar->findChild<QPushButton*>(QLatin1String(name));
    }

    // The icon a button shows, at its icon size.
    QImage iconOf(const char* name) const {
        QPushButton* b = button(name);
        return b->icon().pixmap(b->iconSize()).toImage().convertToFormat(QImage::Format_ARGB32);
    }

    // The prepared picture, with the submenu marker when `marked`.
    QImage expected(const QString& picture, bool marked) const {
        QPixmap out = toolbar->picture(picture);
        if (marked) {
            QPainter p(&out);
            p.drawPixmap(0, 0, toolbar->picture(QStringLiteral("submenu")));
        }
        return out.toImage().convertToFormat(QImage::Format_ARGB32);
    }

    QAction* toolAction(const QString& tooltip) const {
        for (QAction* action : toolbar->getToolsPopup()->actions())
            if (action->toolTip() == tooltip)
                return action;
        return nullptr;
    }

    // The pop-ups that are shown, by object name.
    QStringList shownPopups() const {
        QStringList shown;
        for (QWidget* popup : {static_cast<QWidget*>(toolbar->getToolsPopup()),
                               static_cast<QWidget*>(toolbar->getColorWindow()),
                               static_cast<QWidget*>(toolbar->getPenWidthWindow()),
                               static_cast<QWidget*>(toolbar->getErasersMenu())})
            if (popup->isVisible())
                shown << popup->objectName();
        return shown;
    }

    TempHome home;
    ConfigurationManager settings;
    std::unique_ptr<HighlightToolbar> toolbar;
};

} // namespace overlaytest
