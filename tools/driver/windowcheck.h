#pragma once

// The driver's check of the windows it draws, for a language's translation files: with
// PANDELLO_DRIVER_CHECK=<the language's general .ts file>, every window saved as a picture is
// looked over first, and each finding is printed as one line starting with "check: ":
// - a text on show (a label's, a button's, a tab's, a list row's, a menu entry's, a field's
//   placeholder, a group box's title, a tooltip) that is still the English source of a text the
//   file translates, and a text looked up that no translation file holds ("not collected");
// - a label whose text does not show whole in its place (cut at its edge, wrapped past its height,
//   or its letters cut over or under their line) while its English text does;
// - a label whose English text fits its form's place but which stands elsewhere, in another size
//   or in a smaller font: the forms' places are made for the English texts;
// - a control's text that loses letters without its "…": a button's, check or radio box's, tab's,
//   list or tree row's, menu entry's or read-only field's text wider than its place, a box's
//   shown text or a group box's title cut at its edge;
// - any of those texts that something drawn over it covers (a control, a group box's title or
//   frame, a frame's border, a label's background, a pop-up window), or that runs past the edge of
//   its window, of a group box's inside or of a frame it stands in.
// With PANDELLO_DRIVER_CHANGE_FROM=<code> besides, every window is made in that language and turned
// into the checked one just before it is looked over, as a user changes the language of an open
// window; each window also lists what it shows ("shows: ", its title, menu entries, placeholders,
// list rows and tooltips among them), to compare with the window made in the checked language.
//
// The check is a library of its own, one file a concern: windowcheck_languages.cpp (the languages
// the windows are made and checked in), windowcheck_painted.cpp (where a widget's painting puts its
// texts, and whether a text shows whole), windowcheck_covering.cpp (what is drawn over a text and
// the edges it stands within), windowcheck_findings.cpp (the findings) and
// windowcheck_comparison.cpp (what a window shows, to compare).

#include <QSet>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <functional>
#include <vector>

class QWidget;

namespace drivershell {

// The translators main() installed for PANDELLO_DRIVER_LANGUAGE, in the order installed.
std::vector<QTranslator*>& languageTranslators();
// Those of the language the windows are made in before they are turned into the checked one, with
// its code; none without PANDELLO_DRIVER_CHANGE_FROM.
std::vector<QTranslator*>& previousTranslators();
QString& previousLanguage();
// The code of the language checked and drawn (PANDELLO_DRIVER_LANGUAGE), empty for none.
QString checkedLanguage();
// Whether the windows are checked (PANDELLO_DRIVER_CHECK names a translation file).
bool checking();
// The translation file the check reads, instead of PANDELLO_DRIVER_CHECK's: read anew.
void useCheckedFile(const QString& path);

// The texts looked up that none of the language's translations answered, with their contexts:
// installed before them, it is asked only when none of them holds a text.
QTranslator& missedLookups();

// Lets the windows answer a language change: their new texts ask their forms to lay out again,
// which the label-fitting filter answers in turn.
void settleLanguageChange();
// Turns the open windows from one language's translators to another's, as choosing a language
// does.
void changeLanguage(const std::vector<QTranslator*>& from, const std::vector<QTranslator*>& to,
                    const QString& code);

// What renews itself on a language change beside the widgets, as the program's controller
// renews its tray menu: a step registers such a part, given the new language's code, while the
// part lives.
class FollowLanguage {
public:
    explicit FollowLanguage(std::function<void(const QString&)> renew);
    ~FollowLanguage();
    FollowLanguage(const FollowLanguage&) = delete;
    FollowLanguage& operator=(const FollowLanguage&) = delete;

private:
    std::function<void(const QString&)> renew;
};

// The check's findings in the window, each a "check: " line naming the picture.
QStringList findingsIn(QWidget& window, const char* picture);
// The texts the window shows, one "shows: " line each, sorted, to compare one window with another.
QStringList shownTexts(QWidget& window, const char* picture);

// Runs `look` on the windows as they stand in the checked language: made in another one, they
// are turned into it for the while and back after.
template <typename Look> void inCheckedLanguage(Look look) {
    const bool change = !previousTranslators().empty();
    if (change)
        changeLanguage(previousTranslators(), languageTranslators(), checkedLanguage());
    look();
    if (change)
        changeLanguage(languageTranslators(), previousTranslators(), previousLanguage());
}

// Prints the window's findings and what it shows, when checking.
void checkWindow(QWidget& window, const char* picture);

} // namespace drivershell
