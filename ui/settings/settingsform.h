#pragma once

#include <QString>
#include <QStringList>

class ConfigurationManager;
class ConfigurationPreferences;
class QCustomComboBox;
class QLabel;
class QWidget;

// Pieces the settings pages share: building their forms at fixed design positions, scaling
// them once, the help-balloon switch, the language list and the presenter-scale list.
namespace settingsform {

// The preferences the pages edit, from the settings' services; null while none are set.
ConfigurationPreferences* preferences();

// A control of the form at its design position.
template <typename T>
T* place(QWidget* parent, const char* name, int x, int y, int width, int height) {
    auto* control = new T(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(x, y, width, height);
    return control;
}

QLabel* wrappedLabel(QWidget* parent, const char* name, int x, int y, int width, int height);

// Multiplies x and width of every named control ("m_...") below `form` by the width factor and
// y and height by the height factor, each cut to a whole number. The title bar and what it holds
// keep their geometry (it is sized on its own), and so do the tab pages, which follow their tab
// widget.
void scaleControls(QWidget* form, QWidget* title, const QList<QWidget*>& pages);
// The title bar's size from the form's, scaled.
void scaleTitle(QWidget* title, int formWidth, int formHeight);

void moveY(QWidget* widget, int y);

// "SHOW_HELP_BALLOONS" := on; turning it on also turns every per-panel balloon on again.
void writeHelpBalloons(ConfigurationManager* settings, bool on);

// The version line's placeholders filled: the program's name and the build version.
QString withNameAndVersion(QString text, const QString& version);

// The language list: one row per language, its index as user data.
void fillLanguages(QCustomComboBox* combo, const QStringList& names);
// The code of the offered language at that index ("en" outside the table).
QString languageCode(int index);
// The index of the offered language with that code (0 when none has it).
int languageIndex(const QString& code);

// The presenter-scale list: 10 % to 100 %, each row carrying its percent.
void fillZoomPercents(QCustomComboBox* combo);
// The row a percent selects; anything but 10, 20, ..., 100 counts as 100.
int zoomRow(int percent);

// The in-session pages' language list: a choice is in force for the running program only and is
// never stored; showing a language also gives the invitation texts its code.
class InSessionLanguage {
public:
    explicit InSessionLanguage(QCustomComboBox* combo) : combo(combo) {}
    // Fills the list and shows the controller's current language.
    void create();
    // Shows the language at that index (an empty table leaves everything as it is).
    void show(int index);
    // Applies the language at that index, then shows it.
    void choose(int index);
    int index() const { return current; }

private:
    QCustomComboBox* combo;
    int current = 0;
};

} // namespace settingsform
