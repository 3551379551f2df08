#pragma once

// The settings pages changed into a language while they show, against the same pages made in
// that language: the program's translation files installed as the controller installs them, and
// what a page shows, control by control.
#include "ui/shell/ipanelwidget.h"
#include "ui/shell/qcustomcombobox.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLibraryInfo>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTranslator>

#include <string>

namespace languagechange {

// A language of the program's files, installed as the controller installs it: the toolkit's
// translation (which lays Arabic out right to left), then the general and the custom one.
class ProgramLanguage {
public:
    explicit ProgramLanguage(const QString& code) {
        toolkit.load(QLibraryInfo::location(QLibraryInfo::TranslationsPath) +
                     QStringLiteral("/qtbase_") + code + QStringLiteral(".qm"));
        general.load(QStringLiteral(":/languages/vesk_") + code + QStringLiteral(".qm"));
        custom.load(QStringLiteral(":/languages/custom_") + code + QStringLiteral(".qm"));
        for (QTranslator* translator : {&toolkit, &general, &custom})
            if (!translator->isEmpty())
                QCoreApplication::installTranslator(translator);
    }
    ~ProgramLanguage() {
        for (QTranslator* translator : {&toolkit, &general, &custom})
            QCoreApplication::removeTranslator(translator);
    }

private:
    QTranslator toolkit;
    QTranslator general;
    QTranslator custom;
};

// The windows answer a language change with texts that lay their forms out again, which the
// label-fitting filter answers in turn.
inline void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Where each control of the page stands and what it shows, by name, a line each.
inline std::string formShows(IPanelWidget& page) {
    QStringList shown{QStringLiteral("height %1").arg(page.getOriginalHeight())};
    for (QWidget* control : page.findChildren<QWidget*>()) {
        if (!control->objectName().startsWith(QLatin1String("m_")) || !control->isVisibleTo(&page))
            continue;
        const QRect g = control->geometry();
        QString line = QStringLiteral("%1 %2,%3 %4x%5")
                           .arg(control->objectName())
                           .arg(g.x())
                           .arg(g.y())
                           .arg(g.width())
                           .arg(g.height());
        if (auto* label = qobject_cast<QLabel*>(control))
            line += QStringLiteral(" font %1 \"%2\"")
                        .arg(QFontInfo(label->font()).pixelSize())
                        .arg(label->text());
        else if (auto* box = qobject_cast<QCustomComboBox*>(control))
            line += QStringLiteral(" \"%1\"").arg(box->currentText());
        else if (auto* group = qobject_cast<QGroupBox*>(control))
            line += QStringLiteral(" \"%1\"").arg(group->title());
        shown << line;
    }
    return shown.join(QLatin1Char('\n')).toStdString();
}

// The titles of the page's group boxes that run past their frame, which they would cut.
inline std::string titlesPastTheirFrame(QWidget& page) {
    QStringList past;
    for (QGroupBox* group : page.findChildren<QGroupBox*>()) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect frame = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxFrame, group);
        const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, group);
        if (group->isVisibleTo(&page) && !frame.contains(title))
            past << group->title();
    }
    return past.join(QLatin1Char('|')).toStdString();
}

// The leftmost and rightmost columns of the label that its text's ink covers (-1 and -1 for
// none): every column with a pixel unlike the label's top left corner.
inline std::pair<int, int> inkColumns(QLabel& label) {
    const QImage image = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb background = image.pixel(0, 0);
    int left = -1, right = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != background) {
                if (left < 0)
                    left = x;
                right = x;
                break;
            }
    return {left, right};
}

// How far the label's text stands from the edge its form's lines start at: the right edge in a
// right-to-left form, the left edge otherwise (the label's width when it shows no text).
inline int distanceFromLeadingEdge(QLabel& label) {
    const std::pair<int, int> ink = inkColumns(label);
    if (ink.first < 0)
        return label.width();
    return label.isRightToLeft() ? label.width() - 1 - ink.second : ink.first;
}

} // namespace languagechange
