#pragma once

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTime>
#include <functional>

class QGroupBox;
class QLabel;
class QUrl;
class QWidget;

// Small helpers of the user interface.
class Tools {
public:
    // The name the user logged on with, from the session's environment ("USER", then
    // "LOGNAME"); empty when neither is set.
    static QString getOSLogonName();
    // The text of the first child called `name` of the root element of `xml`; empty when the XML
    // is empty or does not parse or has no such child.
    static QString getXMLNodeText(const QString& name, const QString& xml);
    // Removes the folder with everything inside it (hidden entries too, subfolders first, depth
    // first), stopping at the first entry that cannot be removed (false). A symbolic link is
    // removed itself, never what it points to. A folder that does not exist gives true.
    static bool removeFolder(const QString& path);
    // Centres the widget on the primary screen's available area, on either axis or both.
    static void centerWidget(QWidget* widget, bool horizontal, bool vertical);
    // Where centerWidget puts a frame of `size` now at `current` within `available`.
    static QPoint centeredPosition(const QRect& available, const QSize& size, const QPoint& current,
                                   bool horizontal, bool vertical);
    // The text with the program's own name, as the current language gives it, in place of every
    // "Trelio" and "[app_name]" the forms' texts carry.
    static QString withAppName(QString text);

    // Whether the program was started through a separate starter program; never on this platform.
    static bool isLocationStarter() { return false; }

    // Whether the system locale's long or short time format is a 12-hour clock (holds "h:").
    static bool isAMPMClockFormatInUse();
    // The hour on a 12-hour clock (0 becomes 12, 13 to 23 lose 12); minutes and seconds kept,
    // milliseconds 0.
    static QTime getAMPMTimeFrom24hTime(const QTime& time);
    // 1 (PM) for hours above 11, else 0 (AM).
    static int getAMPMIndexFrom24hTime(const QTime& time);
    // Back to a 24-hour clock: with index 0 hour 12 becomes 0, with 1 every other hour gains 12;
    // any other index keeps the hour. Milliseconds 0.
    static QTime get24hTimeFromAMPMTime(const QTime& time, int ampmIndex);
    // The system's time zone name; "Local Time Zone" when it has none.
    static QString getLocalTimeZoneFromOS();
    // The current local offset from UTC as "(UTC+hh:mm)" ("-" below -59 seconds).
    static QString createUTCdelayString();
    // The same for the local offset at that moment.
    static QString createUTCdelayString(const QDateTime& at);
    // A value label's text: bold (weight 75), shown as plain text. Nothing for a null label.
    static void setBoldLabelText(QLabel* label, const QString& text);
    // A group box's title, ended with "…" where it is longer than the room its frame leaves it: a
    // longer title would run past the frame's edge and cut its corner. The box keeps its size.
    static void setGroupTitle(QGroupBox* group, const QString& title);
    // Where a group box's inside starts, below its title and frame, in its font and style: 0 for
    // a null box.
    static int groupContentsTop(QGroupBox* group);
    // Keeps a group box's rows below its title: the form placed them from `designTop` for the
    // designer's smaller title, and the title in the program's font (or a language's letters)
    // may start the box's inside lower, where it would cross the first row's text. The rows move
    // down by as much, and back up as far as the inside no longer starts lower; `shift` is how far
    // they stand moved, kept by the caller from one call to the next. Nothing for a null box.
    static void keepRowsBelowTitle(QGroupBox* group, int designTop, const QList<QWidget*>& rows,
                                   int& shift);
    // The colour with delta added to red, green and blue, each kept within 0..255; opaque.
    static QColor modifyColor(const QColor& colour, int delta);
    // A byte count in steps of 1000 with three decimals: bytes up to 1000, then KB, above
    // 1,000,999 MB and above 1,000,999,999 GB; "/sec" appended for a rate.
    static QString bytes2MBytes(unsigned long long bytes, bool perSecond);
    // The text as UTF-8, percent-encoded except letters, digits and "-._~" (mailto addresses).
    static QString mailEncode(const QString& text);
    // Writes the calendar entry "Session.ics" (only this user can read it) and hands it to the
    // calendar program. Text values are escaped and long lines folded, so no value can add a
    // property of its own; `date`, `time` (with its seconds and an optional "Z"), `minutes` and
    // `rule` are the program's own. Returns the file's path; empty, and nothing opened, when it
    // could not be written.
    static QString createICS(QString uid, QString summary, QString location, QString description,
                             QString date, QString time, QString minutes, QString rule);

    // Test seam: where createICS writes (empty: the private folder of the invitation files).
    static void setCalendarFolder(const QString& folder);
    // Test seam: how addresses are opened (empty: the desktop's handler).
    using UrlOpener = std::function<bool(const QUrl& url)>;
    static void setUrlOpener(UrlOpener opener);
    static bool openUrl(const QUrl& url);

    // Test seam: how removeFolder removes one file, link or emptied folder; empty restores the
    // file system's own removal.
    using RemoveEntry = std::function<bool(const QString& path, bool isFolder)>;
    static void setRemoveEntry(RemoveEntry remove);
};
