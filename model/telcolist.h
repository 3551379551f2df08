#pragma once

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class XMLItem;

// The telephone dial-in numbers of the session, one row per country in the order the web service
// sent them, kept as parallel lists: index i of every list describes the same row. Each known
// country gets a display name in the interface language and a flag picture.
//
// Declares no meta-object of its own, so its texts translate in the context "QObject". Used on
// the GUI thread only.
class TelcoList : public QObject {
public:
    // A loaded list has at least one row.
    bool available = false;
    // As received.
    QList<QString> abbreviations;
    // The translated name of a known country, the received name otherwise.
    QList<QString> countryNames;
    // As received, shown unchanged.
    QList<QString> phoneNumbers;
    // ":/images/flags/de.png"; empty for a country the table does not know.
    QList<QString> flagPaths;
    QList<QString> receivedCountryNames;

    static QSharedPointer<TelcoList> singleton;

    // The one instance, created on the first call.
    static QSharedPointer<TelcoList> Instance();

    TelcoList();
    ~TelcoList() override;

    void clearTelcoLists();
    // Replaces every row by the "entry" elements of a dial-in reply (their "abb", "name" and
    // "num" values, as children or attributes). Entries lacking one of them are dropped; a reply
    // that cannot be read leaves the list empty.
    void extractInfoFromXML(XMLItem& reply);
    // (c0 - 'A') * 100 + (c1 - 'A') + 101 for two characters, with no folding of case; 0 for any
    // other length. The key of the country table.
    static int computeCountryID(const QString& abbreviation);
    // Appends one flag path and one display name for the country with that number, or an empty
    // path and `name` for a number the table does not know.
    void appendTranslatableCountryNameAndFlag(int number, const QString& name);
    // Translates the display names afresh after the interface language changed.
    void rebuildCountryListDueToTranslations();
};
