#include "voice/ui/voiceform.h"

#include "ui/shell/dpitools.h"
#include "ui/shell/fixedforms.h"
#include "ui/shell/tools.h"

#include <QAbstractButton>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <QWidget>

namespace {

// The text as translated, and as last shown with the breaks put into it.
const char* const kWholeText = "pandelloWholeText";
const char* const kShownText = "pandelloShownText";
// The room a control leaves at its form's edges, as a growing label does.
constexpr int kEdge = 4;

// The words of the text on as few lines no wider than `width` as may be.
QString brokenInto(const QString& text, const QFontMetrics& metrics, int width) {
    QStringList lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines.join(QLatin1Char('\n'));
}

} // namespace

namespace voiceform {

void scale(QWidget* control, Scale how) {
    const double w = DPITools::getWScaleFactorDPI();
    const double h = DPITools::getHScaleFactorDPI();
    const QRect design = control->geometry();
    const bool position = how != Scale::SizeOnly;
    const bool size = how != Scale::PositionOnly;
    const int x = position ? int(design.x() * w) : design.x();
    const int y = position ? int(design.y() * h) : design.y();
    const int width = size ? int(design.width() * w) : design.width();
    const int height = size ? int(design.height() * h) : design.height();
    // A control fixed in a direction would keep its design size there against setGeometry.
    if (size && control->minimumWidth() == control->maximumWidth())
        control->setFixedWidth(width);
    if (size && control->minimumHeight() == control->maximumHeight())
        control->setFixedHeight(height);
    control->setGeometry(x, y, width, height);
}

void fixSize(QWidget* form, int width, int height) {
    form->setFixedSize(int(width * DPITools::getWScaleFactorDPI()),
                       int(height * DPITools::getHScaleFactorDPI()));
}

int showTextWhole(QAbstractButton* control, int designWidth, int designHeight) {
    const QWidget* form = control->parentWidget();
    if (!form)
        return 0;
    QString text = control->text();
    if (text == control->property(kShownText).toString())
        text = control->property(kWholeText).toString();
    control->setText(text);
    control->ensurePolished();
    const QRect place = control->geometry();
    const bool pushButton = qobject_cast<QPushButton*>(control);
    // Standing by the end its text starts from: mirrored right to left, by its right edge.
    const bool mirrored = form->property(fixedforms::kMirrored).toBool();
    int left = qMin(kEdge, place.x());
    int right = qMax(form->width() - kEdge, place.x() + place.width());
    if (!pushButton && mirrored)
        right = place.x() + place.width();
    else if (!pushButton)
        left = place.x();
    const int room = qMax(designWidth, right - left);
    int width = qMax(designWidth, control->sizeHint().width());
    int growth = 0;
    if (width > room) {
        const QFontMetrics metrics(control->font());
        const int padding = control->sizeHint().width() -
                            metrics.size(Qt::TextShowMnemonic, text).width();
        const QString lines = brokenInto(text, metrics, room - padding);
        control->setText(lines);
        growth = metrics.lineSpacing() * lines.count(QLatin1Char('\n'));
        width = qMin(room, qMax(designWidth, control->sizeHint().width()));
    }
    control->setProperty(kWholeText, text);
    control->setProperty(kShownText, control->text());
    int x = place.x();
    if (pushButton)
        x = qBound(left, place.x() + (place.width() - width) / 2, qMax(left, right - width));
    else if (mirrored)
        x = place.x() + place.width() - width;
    control->setGeometry(x, place.y(), width, designHeight + growth);
    return growth;
}

void setUpConfirmation(QDialog* dialog, int width, int height, QLabel* message, QPushButton* yes,
                       QPushButton* no) {
    fixSize(dialog, width, height);
    for (QWidget* control : {static_cast<QWidget*>(message), static_cast<QWidget*>(yes),
                             static_cast<QWidget*>(no)})
        scale(control);
    dialog->setWindowFlags(dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    QObject::connect(yes, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(no, &QPushButton::clicked, dialog, &QDialog::reject);
    dialog->setWindowFlags(dialog->windowFlags() | Qt::WindowStaysOnTopHint);
    Tools::centerWidget(dialog, true, true);
}

void fitGroupTitles(QWidget* form) {
    for (QGroupBox* group : form->findChildren<QGroupBox*>())
        Tools::setGroupTitle(group, group->title());
}

} // namespace voiceform
