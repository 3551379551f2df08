#include "ui/shell/messageprompt.h"

#include <QPointer>
#include <QTimer>

namespace {

MessagePrompt::Answerer& answerer() {
    static MessagePrompt::Answerer current;
    return current;
}

MessagePrompt::FolderAnswerer& folderAnswerer() {
    static MessagePrompt::FolderAnswerer current;
    return current;
}

MessagePrompt::FilesAnswerer& filesAnswerer() {
    static MessagePrompt::FilesAnswerer current;
    return current;
}

MessagePrompt::SaveFileAnswerer& saveFileAnswerer() {
    static MessagePrompt::SaveFileAnswerer current;
    return current;
}

MessagePrompt::DialogHook& dialogHook() {
    static MessagePrompt::DialogHook current;
    return current;
}

} // namespace

QMessageBox::StandardButton MessagePrompt::ask(QWidget* parent, const QString& title,
                                               const QString& text, QMessageBox::Icon icon,
                                               QMessageBox::StandardButtons buttons,
                                               QMessageBox::StandardButton defaultButton) {
    QMessageBox box(parent);
    // Modality first: setting it turns the box back into a dialog with the usual buttons.
    box.setWindowModality(Qt::ApplicationModal);
    // A dialog with a title bar only: as a dialog it is transient for its parent's window, so a
    // window manager opens it above a main window that stays on top.
    box.setWindowFlags(MessagePrompt::TITLE_ONLY_DIALOG);
    box.setWindowTitle(title);
    box.setText(text);
    box.setIcon(icon);
    box.setStandardButtons(buttons);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    if (answerer())
        return answerer()(box);
    return static_cast<QMessageBox::StandardButton>(run(box));
}

void MessagePrompt::setAnswerer(Answerer answer) {
    answerer() = std::move(answer);
}

QString MessagePrompt::chooseFolder(QWidget* parent, const QString& title, const QString& start,
                                    QFileDialog::Options options) {
    if (folderAnswerer())
        return folderAnswerer()(title, start);
    return QFileDialog::getExistingDirectory(parent, title, start, options);
}

void MessagePrompt::setFolderAnswerer(FolderAnswerer answer) {
    folderAnswerer() = std::move(answer);
}

QStringList MessagePrompt::chooseFiles(QWidget* parent, const QString& title, const QString& start,
                                      const QString& filter, QFileDialog::Options options) {
    if (filesAnswerer())
        return filesAnswerer()(title, start);
    return QFileDialog::getOpenFileNames(parent, title, start, filter, nullptr, options);
}

void MessagePrompt::setFilesAnswerer(FilesAnswerer answer) {
    filesAnswerer() = std::move(answer);
}

QString MessagePrompt::chooseSaveFile(QWidget* parent, const QString& title, const QString& proposed,
                                      const QString& filter, QString* selectedFilter,
                                      QFileDialog::Options options) {
    if (saveFileAnswerer()) {
        QString selected = selectedFilter ? *selectedFilter : QString();
        const QString file = saveFileAnswerer()(title, proposed, filter, selected);
        if (selectedFilter)
            *selectedFilter = selected;
        return file;
    }
    return QFileDialog::getSaveFileName(parent, title, proposed, filter, selectedFilter, options);
}

void MessagePrompt::setSaveFileAnswerer(SaveFileAnswerer answer) {
    saveFileAnswerer() = std::move(answer);
}

int MessagePrompt::run(QDialog& dialog) {
    if (dialogHook()) {
        // Queued before exec(): the timer fires inside the dialog's own loop, once it is shown.
        const DialogHook hook = dialogHook();
        QPointer<QDialog> shown(&dialog);
        QTimer::singleShot(0, &dialog, [hook, shown] {
            if (shown && shown->isVisible())
                hook(*shown);
        });
    }
    return dialog.exec();
}

void MessagePrompt::setDialogHook(DialogHook hook) {
    dialogHook() = std::move(hook);
}
