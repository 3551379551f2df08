/*
 * Keeps the dial-in list of a telco reply as five parallel lists indexed alike: abbreviations,
 * names as received, display names, flag resource paths and phone numbers. extractInfoFromXML
 * regenerates the reply as element-form text and reads it with QDomDocument. It keeps each entry
 * that has all of abb, name and num. Each abbreviation maps to a number, which is looked up in the
 * sorted country table. A hit gives a translated name and a flag path; a miss gives the received
 * name and an empty path. rebuildCountryListDueToTranslations redoes the display names and flags,
 * and Instance hands out one shared object.
 */
#include "model/telcolist.h"

#include "runtime/xmlitem.h"

#include <QCoreApplication>
#include <QDomDocument>
#include <QDomElement>
#include <QDomNodeList>

#include <algorithm>

namespace {

// One row of the table: the number computeCountryID gives for the abbreviation, the two capital
// letters, and the English name.
struct Country {
    int number;
    const char* abbreviation;
    // Marked with QT_TRANSLATE_NOOP in the context "QObject", so translation tools collect it
    // while the row keeps the plain English text; translation happens only at lookup.
    const char* name;
};

// Ascending by number, which is always the number of the abbreviation.
const Country COUNTRIES[] = {
    {104, "AD", QT_TRANSLATE_NOOP("QObject", "Andorra")},
    {105, "AE", QT_TRANSLATE_NOOP("QObject", "United Arab Emirates")},
    {106, "AF", QT_TRANSLATE_NOOP("QObject", "Afghanistan")},
    {107, "AG", QT_TRANSLATE_NOOP("QObject", "Antigua and Barbuda")},
    {109, "AI", QT_TRANSLATE_NOOP("QObject", "Anguilla")},
    {112, "AL", QT_TRANSLATE_NOOP("QObject", "Albania")},
    {113, "AM", QT_TRANSLATE_NOOP("QObject", "Armenia")},
    {114, "AN", QT_TRANSLATE_NOOP("QObject", "Netherlands Antilles")},
    {115, "AO", QT_TRANSLATE_NOOP("QObject", "Angola")},
    {117, "AQ", QT_TRANSLATE_NOOP("QObject", "Antarctica")},
    {118, "AR", QT_TRANSLATE_NOOP("QObject", "Argentina")},
    {119, "AS", QT_TRANSLATE_NOOP("QObject", "American Samoa")},
    {120, "AT", QT_TRANSLATE_NOOP("QObject", "Austria")},
    {121, "AU", QT_TRANSLATE_NOOP("QObject", "Australia")},
    {123, "AW", QT_TRANSLATE_NOOP("QObject", "Aruba")},
    {126, "AZ", QT_TRANSLATE_NOOP("QObject", "Azerbaijan")},
    {201, "BA", QT_TRANSLATE_NOOP("QObject", "Bosnia and Herzegovina")},
    {202, "BB", QT_TRANSLATE_NOOP("QObject", "Barbados")},
    {204, "BD", QT_TRANSLATE_NOOP("QObject", "Bangladesh")},
    {205, "BE", QT_TRANSLATE_NOOP("QObject", "Belgium")},
    {206, "BF", QT_TRANSLATE_NOOP("QObject", "Burkina Faso")},
    {207, "BG", QT_TRANSLATE_NOOP("QObject", "Bulgaria")},
    {208, "BH", QT_TRANSLATE_NOOP("QObject", "Bahrain")},
    {209, "BI", QT_TRANSLATE_NOOP("QObject", "Burundi")},
    {210, "BJ", QT_TRANSLATE_NOOP("QObject", "Benin")},
    {213, "BM", QT_TRANSLATE_NOOP("QObject", "Bermuda")},
    {214, "BN", QT_TRANSLATE_NOOP("QObject", "Brunei Darussalam")},
    {215, "BO", QT_TRANSLATE_NOOP("QObject", "Bolivia")},
    {218, "BR", QT_TRANSLATE_NOOP("QObject", "Brazil")},
    {219, "BS", QT_TRANSLATE_NOOP("QObject", "Bahamas")},
    {220, "BT", QT_TRANSLATE_NOOP("QObject", "Bhutan")},
    {222, "BV", QT_TRANSLATE_NOOP("QObject", "Bouvet Island")},
    {223, "BW", QT_TRANSLATE_NOOP("QObject", "Botswana")},
    {225, "BY", QT_TRANSLATE_NOOP("QObject", "Belarus")},
    {226, "BZ", QT_TRANSLATE_NOOP("QObject", "Belize")},
    {301, "CA", QT_TRANSLATE_NOOP("QObject", "Canada")},
    {303, "CC", QT_TRANSLATE_NOOP("QObject", "Cocos Islands")},
    {306, "CF", QT_TRANSLATE_NOOP("QObject", "Central African Republic")},
    {307, "CG", QT_TRANSLATE_NOOP("QObject", "Congo")},
    {308, "CH", QT_TRANSLATE_NOOP("QObject", "Switzerland")},
    {309, "CI", QT_TRANSLATE_NOOP("QObject", "Cote D'Ivoire")},
    {311, "CK", QT_TRANSLATE_NOOP("QObject", "Cook Islands")},
    {312, "CL", QT_TRANSLATE_NOOP("QObject", "Chile")},
    {313, "CM", QT_TRANSLATE_NOOP("QObject", "Cameroon")},
    {314, "CN", QT_TRANSLATE_NOOP("QObject", "China")},
    {315, "CO", QT_TRANSLATE_NOOP("QObject", "Colombia")},
    {318, "CR", QT_TRANSLATE_NOOP("QObject", "Costa Rica")},
    {321, "CU", QT_TRANSLATE_NOOP("QObject", "Cuba")},
    {322, "CV", QT_TRANSLATE_NOOP("QObject", "Cape Verde")},
    {324, "CX", QT_TRANSLATE_NOOP("QObject", "Christmas Island")},
    {325, "CY", QT_TRANSLATE_NOOP("QObject", "Cyprus")},
    {326, "CZ", QT_TRANSLATE_NOOP("QObject", "Czech Republic")},
    {405, "DE", QT_TRANSLATE_NOOP("QObject", "Germany")},
    {410, "DJ", QT_TRANSLATE_NOOP("QObject", "Djibouti")},
    {411, "DK", QT_TRANSLATE_NOOP("QObject", "Denmark")},
    {413, "DM", QT_TRANSLATE_NOOP("QObject", "Dominica")},
    {415, "DO", QT_TRANSLATE_NOOP("QObject", "Dominican Republic")},
    {426, "DZ", QT_TRANSLATE_NOOP("QObject", "Algeria")},
    {503, "EC", QT_TRANSLATE_NOOP("QObject", "Ecuador")},
    {505, "EE", QT_TRANSLATE_NOOP("QObject", "Estonia")},
    {507, "EG", QT_TRANSLATE_NOOP("QObject", "Egypt")},
    {508, "EH", QT_TRANSLATE_NOOP("QObject", "Western Sahara")},
    {518, "ER", QT_TRANSLATE_NOOP("QObject", "Eritrea")},
    {519, "ES", QT_TRANSLATE_NOOP("QObject", "Spain")},
    {520, "ET", QT_TRANSLATE_NOOP("QObject", "Ethiopia")},
    {609, "FI", QT_TRANSLATE_NOOP("QObject", "Finland")},
    {610, "FJ", QT_TRANSLATE_NOOP("QObject", "Fiji")},
    {611, "FK", QT_TRANSLATE_NOOP("QObject", "Falkland Islands")},
    {613, "FM", QT_TRANSLATE_NOOP("QObject", "Micronesia")},
    {615, "FO", QT_TRANSLATE_NOOP("QObject", "Faroe Islands")},
    {618, "FR", QT_TRANSLATE_NOOP("QObject", "France")},
    {701, "GA", QT_TRANSLATE_NOOP("QObject", "Gabon")},
    {702, "GB", QT_TRANSLATE_NOOP("QObject", "United Kingdom")},
    {703, "GC", QT_TRANSLATE_NOOP("QObject", "GCC countries")},
    {704, "GD", QT_TRANSLATE_NOOP("QObject", "Grenada")},
    {705, "GE", QT_TRANSLATE_NOOP("QObject", "Georgia")},
    {706, "GF", QT_TRANSLATE_NOOP("QObject", "French Guiana")},
    {708, "GH", QT_TRANSLATE_NOOP("QObject", "Ghana")},
    {709, "GI", QT_TRANSLATE_NOOP("QObject", "Gibraltar")},
    {712, "GL", QT_TRANSLATE_NOOP("QObject", "Greenland")},
    {713, "GM", QT_TRANSLATE_NOOP("QObject", "Gambia")},
    {714, "GN", QT_TRANSLATE_NOOP("QObject", "Guinea")},
    {716, "GP", QT_TRANSLATE_NOOP("QObject", "Guadeloupe")},
    {717, "GQ", QT_TRANSLATE_NOOP("QObject", "Equatorial Guinea")},
    {718, "GR", QT_TRANSLATE_NOOP("QObject", "Greece")},
    {720, "GT", QT_TRANSLATE_NOOP("QObject", "Guatemala")},
    {721, "GU", QT_TRANSLATE_NOOP("QObject", "Guam")},
    {723, "GW", QT_TRANSLATE_NOOP("QObject", "Guinea-Bissau")},
    {725, "GY", QT_TRANSLATE_NOOP("QObject", "Guyana")},
    {811, "HK", QT_TRANSLATE_NOOP("QObject", "Hong Kong")},
    {813, "HM", QT_TRANSLATE_NOOP("QObject", "Heard and McDonald Islands")},
    {814, "HN", QT_TRANSLATE_NOOP("QObject", "Honduras")},
    {818, "HR", QT_TRANSLATE_NOOP("QObject", "Croatia")},
    {820, "HT", QT_TRANSLATE_NOOP("QObject", "Haiti")},
    {821, "HU", QT_TRANSLATE_NOOP("QObject", "Hungary")},
    {904, "ID", QT_TRANSLATE_NOOP("QObject", "Indonesia")},
    {905, "IE", QT_TRANSLATE_NOOP("QObject", "Ireland")},
    {912, "IL", QT_TRANSLATE_NOOP("QObject", "Israel")},
    {914, "IN", QT_TRANSLATE_NOOP("QObject", "India")},
    {915, "IO", QT_TRANSLATE_NOOP("QObject", "British Indian Ocean Territory")},
    {917, "IQ", QT_TRANSLATE_NOOP("QObject", "Iraq")},
    {918, "IR", QT_TRANSLATE_NOOP("QObject", "Iran")},
    {919, "IS", QT_TRANSLATE_NOOP("QObject", "Iceland")},
    {920, "IT", QT_TRANSLATE_NOOP("QObject", "Italy")},
    {1013, "JM", QT_TRANSLATE_NOOP("QObject", "Jamaica")},
    {1015, "JO", QT_TRANSLATE_NOOP("QObject", "Jordan")},
    {1016, "JP", QT_TRANSLATE_NOOP("QObject", "Japan")},
    {1105, "KE", QT_TRANSLATE_NOOP("QObject", "Kenya")},
    {1107, "KG", QT_TRANSLATE_NOOP("QObject", "Kyrgyzstan")},
    {1108, "KH", QT_TRANSLATE_NOOP("QObject", "Cambodia")},
    {1109, "KI", QT_TRANSLATE_NOOP("QObject", "Kiribati")},
    {1113, "KM", QT_TRANSLATE_NOOP("QObject", "Comoros")},
    {1114, "KN", QT_TRANSLATE_NOOP("QObject", "Saint Kitts and Nevis")},
    {1116, "KP", QT_TRANSLATE_NOOP("QObject", "North Korea")},
    {1118, "KR", QT_TRANSLATE_NOOP("QObject", "South Korea")},
    {1123, "KW", QT_TRANSLATE_NOOP("QObject", "Kuwait")},
    {1125, "KY", QT_TRANSLATE_NOOP("QObject", "Cayman Islands")},
    {1126, "KZ", QT_TRANSLATE_NOOP("QObject", "Kazakhstan")},
    {1201, "LA", QT_TRANSLATE_NOOP("QObject", "Laos")},
    {1202, "LB", QT_TRANSLATE_NOOP("QObject", "Lebanon")},
    {1203, "LC", QT_TRANSLATE_NOOP("QObject", "Saint Lucia")},
    {1209, "LI", QT_TRANSLATE_NOOP("QObject", "Liechtenstein")},
    {1211, "LK", QT_TRANSLATE_NOOP("QObject", "Sri Lanka")},
    {1218, "LR", QT_TRANSLATE_NOOP("QObject", "Liberia")},
    {1219, "LS", QT_TRANSLATE_NOOP("QObject", "Lesotho")},
    {1220, "LT", QT_TRANSLATE_NOOP("QObject", "Lithuania")},
    {1221, "LU", QT_TRANSLATE_NOOP("QObject", "Luxembourg")},
    {1222, "LV", QT_TRANSLATE_NOOP("QObject", "Latvia")},
    {1225, "LY", QT_TRANSLATE_NOOP("QObject", "Libya")},
    {1301, "MA", QT_TRANSLATE_NOOP("QObject", "Morocco")},
    {1303, "MC", QT_TRANSLATE_NOOP("QObject", "Monaco")},
    {1304, "MD", QT_TRANSLATE_NOOP("QObject", "Moldova")},
    {1307, "MG", QT_TRANSLATE_NOOP("QObject", "Madagascar")},
    {1308, "MH", QT_TRANSLATE_NOOP("QObject", "Marshall Islands")},
    {1311, "MK", QT_TRANSLATE_NOOP("QObject", "Macedonia")},
    {1312, "ML", QT_TRANSLATE_NOOP("QObject", "Mali")},
    {1313, "MM", QT_TRANSLATE_NOOP("QObject", "Myanmar")},
    {1314, "MN", QT_TRANSLATE_NOOP("QObject", "Mongolia")},
    {1315, "MO", QT_TRANSLATE_NOOP("QObject", "Macau")},
    {1316, "MP", QT_TRANSLATE_NOOP("QObject", "Northern Mariana Islands")},
    {1317, "MQ", QT_TRANSLATE_NOOP("QObject", "Martinique")},
    {1318, "MR", QT_TRANSLATE_NOOP("QObject", "Mauritania")},
    {1319, "MS", QT_TRANSLATE_NOOP("QObject", "Montserrat")},
    {1320, "MT", QT_TRANSLATE_NOOP("QObject", "Malta")},
    {1321, "MU", QT_TRANSLATE_NOOP("QObject", "Mauritius")},
    {1322, "MV", QT_TRANSLATE_NOOP("QObject", "Maldives")},
    {1323, "MW", QT_TRANSLATE_NOOP("QObject", "Malawi")},
    {1324, "MX", QT_TRANSLATE_NOOP("QObject", "Mexico")},
    {1325, "MY", QT_TRANSLATE_NOOP("QObject", "Malaysia")},
    {1326, "MZ", QT_TRANSLATE_NOOP("QObject", "Mozambique")},
    {1401, "NA", QT_TRANSLATE_NOOP("QObject", "Namibia")},
    {1403, "NC", QT_TRANSLATE_NOOP("QObject", "New Caledonia")},
    {1405, "NE", QT_TRANSLATE_NOOP("QObject", "Niger")},
    {1406, "NF", QT_TRANSLATE_NOOP("QObject", "Norfolk Island")},
    {1407, "NG", QT_TRANSLATE_NOOP("QObject", "Nigeria")},
    {1409, "NI", QT_TRANSLATE_NOOP("QObject", "Nicaragua")},
    {1412, "NL", QT_TRANSLATE_NOOP("QObject", "Netherlands")},
    {1415, "NO", QT_TRANSLATE_NOOP("QObject", "Norway")},
    {1416, "NP", QT_TRANSLATE_NOOP("QObject", "Nepal")},
    {1418, "NR", QT_TRANSLATE_NOOP("QObject", "Nauru")},
    {1421, "NU", QT_TRANSLATE_NOOP("QObject", "Niue")},
    {1426, "NZ", QT_TRANSLATE_NOOP("QObject", "New Zealand")},
    {1513, "OM", QT_TRANSLATE_NOOP("QObject", "Oman")},
    {1601, "PA", QT_TRANSLATE_NOOP("QObject", "Panama")},
    {1605, "PE", QT_TRANSLATE_NOOP("QObject", "Peru")},
    {1606, "PF", QT_TRANSLATE_NOOP("QObject", "French Polynesia")},
    {1607, "PG", QT_TRANSLATE_NOOP("QObject", "Papua New Guinea")},
    {1608, "PH", QT_TRANSLATE_NOOP("QObject", "Philippines")},
    {1611, "PK", QT_TRANSLATE_NOOP("QObject", "Pakistan")},
    {1612, "PL", QT_TRANSLATE_NOOP("QObject", "Poland")},
    {1613, "PM", QT_TRANSLATE_NOOP("QObject", "Saint Pierre and Miquelon")},
    {1614, "PN", QT_TRANSLATE_NOOP("QObject", "Pitcairn")},
    {1618, "PR", QT_TRANSLATE_NOOP("QObject", "Puerto Rico")},
    {1620, "PT", QT_TRANSLATE_NOOP("QObject", "Portugal")},
    {1623, "PW", QT_TRANSLATE_NOOP("QObject", "Palau")},
    {1625, "PY", QT_TRANSLATE_NOOP("QObject", "Paraguay")},
    {1701, "QA", QT_TRANSLATE_NOOP("QObject", "Qatar")},
    {1805, "RE", QT_TRANSLATE_NOOP("QObject", "Reunion")},
    {1815, "RO", QT_TRANSLATE_NOOP("QObject", "Romania")},
    {1821, "RU", QT_TRANSLATE_NOOP("QObject", "Russian Federation")},
    {1823, "RW", QT_TRANSLATE_NOOP("QObject", "Rwanda")},
    {1901, "SA", QT_TRANSLATE_NOOP("QObject", "Saudi Arabia")},
    {1902, "SB", QT_TRANSLATE_NOOP("QObject", "Solomon Islands")},
    {1903, "SC", QT_TRANSLATE_NOOP("QObject", "Seychelles")},
    {1904, "SD", QT_TRANSLATE_NOOP("QObject", "Sudan")},
    {1905, "SE", QT_TRANSLATE_NOOP("QObject", "Sweden")},
    {1907, "SG", QT_TRANSLATE_NOOP("QObject", "Singapore")},
    {1908, "SH", QT_TRANSLATE_NOOP("QObject", "Saint Helena")},
    {1909, "SI", QT_TRANSLATE_NOOP("QObject", "Slovenia")},
    {1910, "SJ", QT_TRANSLATE_NOOP("QObject", "Svalbard and Jan Mayen Islands")},
    {1911, "SK", QT_TRANSLATE_NOOP("QObject", "Slovakia")},
    {1912, "SL", QT_TRANSLATE_NOOP("QObject", "Sierra Leone")},
    {1913, "SM", QT_TRANSLATE_NOOP("QObject", "San Marino")},
    {1914, "SN", QT_TRANSLATE_NOOP("QObject", "Senegal")},
    {1915, "SO", QT_TRANSLATE_NOOP("QObject", "Somalia")},
    {1918, "SR", QT_TRANSLATE_NOOP("QObject", "Suriname")},
    {1920, "ST", QT_TRANSLATE_NOOP("QObject", "Sao Tome and Principe")},
    {1922, "SV", QT_TRANSLATE_NOOP("QObject", "El Salvador")},
    {1925, "SY", QT_TRANSLATE_NOOP("QObject", "Syrian Arab Republic")},
    {1926, "SZ", QT_TRANSLATE_NOOP("QObject", "Swaziland")},
    {2003, "TC", QT_TRANSLATE_NOOP("QObject", "Turks and Caicos Islands")},
    {2004, "TD", QT_TRANSLATE_NOOP("QObject", "Chad")},
    {2006, "TF", QT_TRANSLATE_NOOP("QObject", "French Southern Territories")},
    {2007, "TG", QT_TRANSLATE_NOOP("QObject", "Togo")},
    {2008, "TH", QT_TRANSLATE_NOOP("QObject", "Thailand")},
    {2010, "TJ", QT_TRANSLATE_NOOP("QObject", "Tajikistan")},
    {2011, "TK", QT_TRANSLATE_NOOP("QObject", "Tokelau")},
    {2012, "TL", QT_TRANSLATE_NOOP("QObject", "East Timor")},
    {2013, "TM", QT_TRANSLATE_NOOP("QObject", "Turkmenistan")},
    {2014, "TN", QT_TRANSLATE_NOOP("QObject", "Tunisia")},
    {2015, "TO", QT_TRANSLATE_NOOP("QObject", "Tonga")},
    {2018, "TR", QT_TRANSLATE_NOOP("QObject", "Turkey")},
    {2020, "TT", QT_TRANSLATE_NOOP("QObject", "Trinidad and Tobago")},
    {2022, "TV", QT_TRANSLATE_NOOP("QObject", "Tuvalu")},
    {2023, "TW", QT_TRANSLATE_NOOP("QObject", "Taiwan")},
    {2026, "TZ", QT_TRANSLATE_NOOP("QObject", "Tanzania")},
    {2101, "UA", QT_TRANSLATE_NOOP("QObject", "Ukraine")},
    {2107, "UG", QT_TRANSLATE_NOOP("QObject", "Uganda")},
    {2119, "US", QT_TRANSLATE_NOOP("QObject", "United States")},
    {2125, "UY", QT_TRANSLATE_NOOP("QObject", "Uruguay")},
    {2126, "UZ", QT_TRANSLATE_NOOP("QObject", "Uzbekistan")},
    {2201, "VA", QT_TRANSLATE_NOOP("QObject", "Vatican City")},
    {2203, "VC", QT_TRANSLATE_NOOP("QObject", "Saint Vincent and Grenadines")},
    {2205, "VE", QT_TRANSLATE_NOOP("QObject", "Venezuela")},
    {2207, "VG", QT_TRANSLATE_NOOP("QObject", "Virgin Islands (British)")},
    {2209, "VI", QT_TRANSLATE_NOOP("QObject", "Virgin Islands (U.S.)")},
    {2214, "VN", QT_TRANSLATE_NOOP("QObject", "Vietnam")},
    {2221, "VU", QT_TRANSLATE_NOOP("QObject", "Vanuatu")},
    {2306, "WF", QT_TRANSLATE_NOOP("QObject", "Wallis and Futuna Islands")},
    {2319, "WS", QT_TRANSLATE_NOOP("QObject", "Samoa")},
    {2505, "YE", QT_TRANSLATE_NOOP("QObject", "Yemen")},
    {2520, "YT", QT_TRANSLATE_NOOP("QObject", "Mayotte")},
    {2601, "ZA", QT_TRANSLATE_NOOP("QObject", "South Africa")},
    {2613, "ZM", QT_TRANSLATE_NOOP("QObject", "Zambia")},
    {2618, "ZR", QT_TRANSLATE_NOOP("QObject", "Zaire")},
    {2623, "ZW", QT_TRANSLATE_NOOP("QObject", "Zimbabwe")},
};

// Binary search over COUNTRIES. The table must therefore stay in ascending number order, or
// lookups miss rows that are present. A number with no row gives null.
const Country* findCountry(int number) {
    const Country* end = std::end(COUNTRIES);
    const Country* found = std::lower_bound(
        std::begin(COUNTRIES), end, number,
        [](const Country& country, int wanted) { return country.number < wanted; });
    // lower_bound gives the first row not below the number, so an exact match is checked: 405
    // finds Germany, while 404 lands on 405 and gives null.
    return found != end && found->number == number ? found : nullptr;
}

} // namespace

// Empty until the first Instance call.
QSharedPointer<TelcoList> TelcoList::singleton;

// Creates the object on the first call; every later call returns the same shared pointer.
QSharedPointer<TelcoList> TelcoList::Instance() {
    if (!singleton)
        singleton = QSharedPointer<TelcoList>(new TelcoList());
    return singleton;
}

TelcoList::TelcoList() = default;

TelcoList::~TelcoList() = default;

// Resets all five lists and the availability flag. extractInfoFromXML calls it first, so a failed
// or empty reply leaves an empty, unavailable list rather than the previous one.
void TelcoList::clearTelcoLists() {
    available = false;
    abbreviations.clear();
    countryNames.clear();
    phoneNumbers.clear();
    flagPaths.clear();
    receivedCountryNames.clear();
}

// Each call replaces whatever the lists held before, whether or not the new reply yields any
// entry.
void TelcoList::extractInfoFromXML(XMLItem& reply) {
    clearTelcoLists();
    // The element form turns attributes into child elements, so both arrive alike.
    const QString text = QString::fromLatin1(reply.generate(0, true).c_str());
    QDomDocument document;
    // Namespace processing is off. Text that does not parse returns with the lists already cleared
    // and available false.
    if (!document.setContent(text, false))
        return;
    // elementsByTagName searches the whole tree below the root, so entries at any depth are taken,
    // in document order.
    const QDomNodeList entries = document.documentElement().elementsByTagName("entry");
    for (int i = 0; i < entries.count(); ++i) {
        // Fresh for each entry, so a value never carries over from the previous entry.
        QString abbreviation;
        QString name;
        QString number;
        // Only direct children of the entry are read. Comments and text nodes are skipped, and
        // when a tag repeats, the last one wins.
        for (QDomNode child = entries.at(i).firstChild(); !child.isNull();
             child = child.nextSibling()) {
            const QDomElement element = child.toElement();
            if (element.isNull())
                continue;
            if (element.tagName() == "abb")
                abbreviation = element.text();
            else if (element.tagName() == "name")
                name = element.text();
            else if (element.tagName() == "num")
                number = element.text();
        }
        // An incomplete entry adds nothing to any list, which keeps the five lists the same
        // length.
        if (abbreviation.isEmpty() || name.isEmpty() || number.isEmpty())
            continue;
        abbreviations.append(abbreviation);
        receivedCountryNames.append(name);
        // This appends one item each to countryNames and flagPaths, in step with the other three
        // appends.
        appendTranslatableCountryNameAndFlag(computeCountryID(abbreviation), name);
        phoneNumbers.append(number);
    }
    // available means at least one complete entry was kept.
    available = !countryNames.isEmpty();
}

// Maps two letters to the table's numbering: the first letter's offset from 'A' gives the
// hundreds, the second's the units, plus 101.
int TelcoList::computeCountryID(const QString& abbreviation) {
    if (abbreviation.size() != 2)
        return 0;
    // "DE" gives 3*100 + 4 + 101 = 405, and "US" gives 20*100 + 18 + 101 = 2119. A lowercase
    // letter in either place gives a number no row has, and a length other than two gives 0, which
    // is also absent.
    return (abbreviation.at(0).unicode() - 'A') * 100 + (abbreviation.at(1).unicode() - 'A') + 101;
}

// A table hit gives a flag path and the name translated for the current language. A miss appends
// an empty flag path and the given name unchanged. Either way, one item goes into each of the two
// lists.
void TelcoList::appendTranslatableCountryNameAndFlag(int number, const QString& name) {
    const Country* country = findCountry(number);
    if (!country) {
        // The empty path keeps flagPaths aligned by index with the other lists.
        flagPaths.append(QString());
        countryNames.append(name);
        return;
    }
    // The flag file is named by the lowercase abbreviation: ":/images/flags/de.png" for row 405.
    flagPaths.append(":/images/flags/" + QString::fromLatin1(country->abbreviation).toLower() +
                     ".png");
    // The context "QObject" must match the one the table rows were marked with; otherwise the
    // English text comes back untranslated.
    countryNames.append(QCoreApplication::translate("QObject", country->name));
}

// Rebuilds the flag paths and display names from the stored abbreviations, translating again for
// the current language. Abbreviations, received names and phone numbers stay as they are.
void TelcoList::rebuildCountryListDueToTranslations() {
    // The old display names are kept aside because a country missing from the table takes its
    // previous display name back. value gives an empty name past the end.
    const QList<QString> previous = countryNames;
    countryNames.clear();
    flagPaths.clear();
    // Walks the abbreviations, so the rebuilt lists come out the same length as the other three.
    for (int i = 0; i < abbreviations.size(); ++i)
        appendTranslatableCountryNameAndFlag(computeCountryID(abbreviations.at(i)),
                                             previous.value(i));
}
