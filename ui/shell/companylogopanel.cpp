/*
 * CompanyLogoWidget shows a logo picture in a centred label. onCompanyLogoReady reads the file
 * path from the settings, lets the reader decode the file by its content and passes the image to
 * showLogo. showLogo shrinks the image to fit the logo strip and asks the main window to show the
 * CompanyLogo panel. CompanyLogoPanel creates its widget on first request and holds it through a
 * QPointer, so getWidget returns null once the widget is destroyed.
 */
#include "ui/shell/companylogopanel.h"

#include "config/configurationmanager.h"
#include "runtime/log.h"
#include "ui/shell/dpitools.h"
#include "ui/shell/mainwindow.h"

#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

CompanyLogoWidget::CompanyLogoWidget(QWidget* parent)
    : IPanelWidget(parent), picture(new QLabel(this)) {
    setObjectName(QStringLiteral("m_companyLogoWidget"));
    picture->setObjectName(QStringLiteral("m_lblCompanyLogo"));
    picture->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(picture);
    // The strip height is fixed at construction: 60 times the height factor, so 90 at a factor of
    // 1.5.
    originalHeight = int(LOGO_HEIGHT * DPITools::getHScaleFactorDPI());
}

bool CompanyLogoWidget::hasLogo() const {
    return !picture->pixmap(Qt::ReturnByValue).isNull();
}

void CompanyLogoWidget::onCompanyLogoReady() {
    ConfigurationManager* settings = MainWindow::settingsStore();
    const QString path = settings ? settings->getAppSettingString(QStringLiteral("PFN_COMPANY_LOGO"),
                                                                  QString(), QString())
                                  : QString();
    // A missing settings store also leads here, since the path is then empty.
    if (path.isEmpty() || !QFile::exists(path)) {
        logDebug("CompanyLogoWidget::onCompanyLogoReady: no logo file");
        return;
    }
    // The file holds the downloaded bytes; the reader decides what they are.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage logo = reader.read();
    if (logo.isNull()) {
        logWarning(QStringLiteral("CompanyLogoWidget::onCompanyLogoReady: unreadable logo: %1")
                       .arg(reader.errorString()));
        return;
    }
    showLogo(logo);
}

void CompanyLogoWidget::showLogo(const QImage& logo) {
    if (logo.isNull())
        return;
    // The room is the scaled window width less the 4-pixel margin on each side, and the strip
    // height less the same margins; at a height factor of 1.5 it is 82 pixels tall.
    const QSize room(MainWindow::WINDOW_WIDTH * DPITools::getWScaleFactorDPI() - 8,
                     originalHeight - 8);
    // A logo that fits both ways is shown at its own size and is never enlarged. A larger one is
    // scaled keeping its aspect, so 400 by 200 in an 82-pixel-tall room becomes 164 by 82 when the
    // room is at least 164 wide.
    picture->setPixmap(QPixmap::fromImage(
        logo.size().boundedTo(room) == logo.size()
            ? logo
            : logo.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    // The panel shows only if the main window has a CompanyLogo panel.
    if (QSharedPointer<Panel> panel = MainWindow::Instance()->getPanel(Panel::PanelID::CompanyLogo))
        panel->showPanel();
}

CompanyLogoPanel::CompanyLogoPanel() {
    initializeToolbarButton();
}

IPanelWidget* CompanyLogoPanel::createWidget(QWidget* parent) {
    // The widget is made once; later calls return the same widget and ignore the parent they pass.
    if (!widget)
        widget = new CompanyLogoWidget(parent);
    return widget.data();
}
