#pragma once

// A translation that marks every text it is asked for, so that a text on show tells whether it was
// looked up at all and under which context and source; and the general translation files, to tell
// whether every language holds that source in that context.

#include <QDir>
#include <QFile>
#include <QPair>
#include <QSet>
#include <QString>
#include <QTranslator>
#include <QXmlStreamReader>

class MarkingTranslator : public QTranslator {
public:
    static constexpr QChar kOpen = QChar(0x27e6);
    static constexpr QChar kClose = QChar(0x27e7);

    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override {
        if (!source || !*source)
            return QString();
        const QString text = QString::fromUtf8(source);
        looked.insert({QString::fromUtf8(context), text});
        return kOpen + text + kClose;
    }
    bool isEmpty() const override { return false; }

    // The context a shown text was looked up in, empty when it was not looked up whole.
    QString contextOf(const QString& shown) const {
        if (!shown.startsWith(kOpen) || !shown.endsWith(kClose))
            return QString();
        const QString source = shown.mid(1, shown.size() - 2);
        for (const QPair<QString, QString>& lookup : looked)
            if (lookup.second == source)
                return lookup.first;
        return QString();
    }

    mutable QSet<QPair<QString, QString>> looked;
};

// The general translation files of the given folder that lack the source in the context.
inline QStringList filesLacking(const QString& folder, const QString& context,
                                const QString& source) {
    QStringList lacking;
    for (const QString& name :
         QDir(folder).entryList({QStringLiteral("vesk_*.ts")}, QDir::Files, QDir::Name)) {
        QFile file(folder + QLatin1Char('/') + name);
        bool held = false;
        if (file.open(QIODevice::ReadOnly)) {
            QXmlStreamReader xml(&file);
            QString current;
            while (!xml.atEnd() && !held) {
                xml.readNext();
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == QLatin1String("name"))
                    current = xml.readElementText();
                else if (xml.name() == QLatin1String("source"))
                    held = current == context && xml.readElementText() == source;
            }
        }
        if (!held)
            lacking << name;
    }
    return lacking;
}
