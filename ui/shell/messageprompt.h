#pragma once

#include <QFileDialog>
#include <QMessageBox>
#include <functional>

// The one way the program asks the user through a message box (a modal box with a title bar
// only) or a folder chooser. Tests answer them instead of showing them.
class MessagePrompt {
public:
    // Receives the built box and returns the button "pressed".
    using Answerer = std::function<QMessageBox::StandardButton(QMessageBox& box)>;

    static QMessageBox::StandardButton ask(QWidget* parent, const QString& title,
                                           const QString& text, QMessageBox::Icon icon,
                                           QMessageBox::StandardButtons buttons);
    // While set, every box goes to the answerer instead of the screen; empty restores that.
    static void setAnswerer(Answerer answerer);

    // Receives the chooser's title and starting folder and returns the folder "chosen" (empty:
    // cancelled).
    using FolderAnswerer = std::function<QString(const QString& title, const QString& start)>;
    // A modal folder chooser; the chosen folder, or an empty text when the user cancelled.
    static QString chooseFolder(QWidget* parent, const QString& title, const QString& start,
                                QFileDialog::Options options);
    // While set, every folder chooser goes to the answerer instead of the screen.
    static void setFolderAnswerer(FolderAnswerer answerer);
};
