#pragma once

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <functional>

// The one way the program asks the user: through a message box (a modal box with a title bar
// only), a folder chooser or a dialog of its own. Tests answer them instead of a user.
class MessagePrompt {
public:
    // The window flags of the program's own boxes and input dialogs: a title bar without buttons.
    static constexpr Qt::WindowFlags TITLE_ONLY_DIALOG = Qt::Dialog | Qt::WindowTitleHint;

    // Receives the built box and returns the button "pressed".
    using Answerer = std::function<QMessageBox::StandardButton(QMessageBox& box)>;

    // `defaultButton` is the one Enter presses; without one the box chooses.
    static QMessageBox::StandardButton ask(QWidget* parent, const QString& title,
                                           const QString& text, QMessageBox::Icon icon,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton =
                                               QMessageBox::NoButton);
    // While set, every box goes to the answerer instead of the screen; empty restores that.
    // Without an answerer a box is run like any dialog (`run`), under the dialog hook.
    static void setAnswerer(Answerer answerer);

    // Receives the chooser's title and starting folder and returns the folder "chosen" (empty:
    // cancelled).
    using FolderAnswerer = std::function<QString(const QString& title, const QString& start)>;
    // A modal folder chooser; the chosen folder, or an empty text when the user cancelled.
    static QString chooseFolder(QWidget* parent, const QString& title, const QString& start,
                                QFileDialog::Options options);
    // While set, every folder chooser goes to the answerer instead of the screen.
    static void setFolderAnswerer(FolderAnswerer answerer);

    // Receives the chooser's title and starting folder and returns the files "chosen" (empty:
    // cancelled).
    using FilesAnswerer = std::function<QStringList(const QString& title, const QString& start)>;
    // A modal chooser of existing files; the chosen files in order, none when cancelled.
    static QStringList chooseFiles(QWidget* parent, const QString& title, const QString& start,
                                   const QString& filter, QFileDialog::Options options);
    // While set, every files chooser goes to the answerer instead of the screen.
    static void setFilesAnswerer(FilesAnswerer answerer);

    // Receives the save dialog's title, proposed file and filter text; returns the file "chosen"
    // (empty: cancelled) and sets the filter entry the user picked.
    using SaveFileAnswerer = std::function<QString(const QString& title, const QString& proposed,
                                                   const QString& filter, QString& selectedFilter)>;
    // A modal chooser of a file to write; the file, or an empty text when the user cancelled.
    // `selectedFilter`, when given, receives the filter entry in use.
    static QString chooseSaveFile(QWidget* parent, const QString& title, const QString& proposed,
                                  const QString& filter, QString* selectedFilter,
                                  QFileDialog::Options options);
    // While set, every save chooser goes to the answerer instead of the screen.
    static void setSaveFileAnswerer(SaveFileAnswerer answerer);

    // Receives a dialog run through `run`, shown and inside its modal loop, and acts like a user:
    // clicks and keys on its real buttons, or nothing, which leaves it open until somebody
    // calls done().
    using DialogHook = std::function<void(QDialog& dialog)>;
    // Runs the dialog modally (`exec()`) and returns its result. While a hook is set, the hook
    // gets the shown dialog inside that modal loop.
    static int run(QDialog& dialog);
    // Empty removes the hook.
    static void setDialogHook(DialogHook hook);
};
