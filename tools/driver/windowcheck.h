#pragma once

// The driver's check of the windows it draws, for a language's translation files: with
// PANDELLO_DRIVER_CHECK=<the language's general .ts file>, every window saved as a picture is
// looked over first, and each finding is printed as one line starting with "check: ":
// - a text on show that is still the English source of a text the file translates;
// - a label whose text does not fit (cut at its edge, or wrapped past its height) while its
//   English text fits in the same place.
// The English text is what the label shows with the translations taken away for a moment: the
// windows set their texts again on the language change.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QTabBar>
#include <QTextDocument>
#include <QTranslator>
#include <QWidget>
#include <QXmlStreamReader>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace drivershell {

// The translators main() installed for PANDELLO_DRIVER_LANGUAGE, in the order installed.
inline std::vector<QTranslator*>& languageTranslators() {
    static std::vector<QTranslator*> all;
    return all;
}

// The English sources the checked language's file translates into something else, in any
// context, leaving out those that some context keeps as they are (a name, "OK").
inline const QSet<QString>& translatedSources() {
    static const QSet<QString> sources = [] {
        QSet<QString> translated;
        QSet<QString> kept;
        QFile file(QFile::decodeName(std::getenv("PANDELLO_DRIVER_CHECK")));
        if (!file.open(QIODevice::ReadOnly))
            return translated;
        QXmlStreamReader xml(&file);
        QString source;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
                const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                if (!finished || text.isEmpty())
                    continue;
                (text == source ? kept : translated).insert(source);
            }
        }
        return translated - kept;
    }();
    return sources;
}

inline bool checking() {
    const char* file = std::getenv("PANDELLO_DRIVER_CHECK");
    return file && *file;
}

// Whether the label's whole text shows in its place.
inline bool labelFits(const QLabel& label) {
    const QString text = label.text();
    if (text.isEmpty())
        return true;
    QRect room = label.contentsRect();
    const int margin = label.margin();
    room.adjust(margin, margin, -margin, -margin);
    if (label.indent() > 0)
        room.adjust(label.indent(), 0, 0, 0);
    // A line's height holds room above and below its letters (the more so in scripts with marks
    // above and below): only a line of which less than half shows counts as cut off.
    const QFontMetrics metrics(label.font());
    const int slack = metrics.lineSpacing() / 2;
    const bool rich = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    // One pixel of rounding across.
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label.font());
        document.setDocumentMargin(0);
        document.setHtml(text);
        document.setTextWidth(label.wordWrap() ? room.width() : -1);
        return document.idealWidth() <= room.width() + 1 &&
               document.size().height() <= room.height() + slack;
    }
    const int flags = label.wordWrap() ? Qt::TextWordWrap : 0;
    const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 100000),
                                              int(label.alignment()) | flags, text);
    return needed.width() <= room.width() + 1 && needed.height() <= room.height() + slack;
}

inline void checkWindow(QWidget& window, const char* picture) {
    if (!checking())
        return;
    window.ensurePolished();
    const QSet<QString>& translated = translatedSources();
    auto report = [picture](const char* what, const QObject* object, const QString& text) {
        std::printf("check: %s: %s %s \"%s\"\n", picture, what,
                    qPrintable(object->objectName().isEmpty()
                                   ? QString::fromLatin1(object->metaObject()->className())
                                   : object->objectName()),
                    qPrintable(text.simplified().left(80)));
    };
    auto shown = [&window](const QWidget* widget) {
        return widget == &window || widget->isVisibleTo(&window);
    };
    auto english = [&translated](const QString& text) { return translated.contains(text); };
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (shown(label) && english(label->text()))
            report("untranslated", label, label->text());
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (shown(button) && english(button->text()))
            report("untranslated", button, button->text());
    for (const QGroupBox* group : window.findChildren<QGroupBox*>())
        if (shown(group) && english(group->title()))
            report("untranslated", group, group->title());
    for (const QTabBar* tabs : window.findChildren<QTabBar*>())
        for (int i = 0; shown(tabs) && i < tabs->count(); ++i)
            if (english(tabs->tabText(i)))
                report("untranslated", tabs, tabs->tabText(i));
    if (auto* menu = qobject_cast<QMenu*>(&window))
        for (const QAction* action : menu->actions())
            if (action->isVisible() && english(action->text()))
                report("untranslated", action, action->text());

    // Labels cut in this language; then whether their English text fits.
    QList<QPointer<QLabel>> cut;
    for (QLabel* label : window.findChildren<QLabel*>())
        if (shown(label) && !labelFits(*label))
            cut << label;
    if (cut.isEmpty())
        return;
    QHash<QLabel*, QString> texts;
    for (QLabel* label : cut)
        texts.insert(label, label->text());
    for (QTranslator* translator : languageTranslators())
        QCoreApplication::removeTranslator(translator);
    QCoreApplication::processEvents();
    QSet<QLabel*> fitsInEnglish;
    for (QLabel* label : cut)
        if (label && labelFits(*label))
            fitsInEnglish.insert(label);
    for (QTranslator* translator : languageTranslators())
        QCoreApplication::installTranslator(translator);
    QCoreApplication::processEvents();
    for (QLabel* label : cut)
        if (label && fitsInEnglish.contains(label))
            report("cut", label, texts.value(label));
}

} // namespace drivershell
