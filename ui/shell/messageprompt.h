#pragma once

#include <QMessageBox>
#include <functional>

// The one way the program asks the user through a message box: a modal box with a title bar
// only. Tests answer the boxes instead of showing them.
class MessagePrompt {
public:
    // Receives the built box and returns the button "pressed".
    using Answerer = std::function<QMessageBox::StandardButton(QMessageBox& box)>;

    static QMessageBox::StandardButton ask(QWidget* parent, const QString& title,
                                           const QString& text, QMessageBox::Icon icon,
                                           QMessageBox::StandardButtons buttons);
    // While set, every box goes to the answerer instead of the screen; empty restores that.
    static void setAnswerer(Answerer answerer);
};
