#include "ui/shell/messageprompt.h"

#include <QPointer>
#include <QTimer>

namespace {

// Qt's own texts on the boxes and choosers shown here, in Qt's own contexts. Qt's translation of a
// language is installed first where the system has one; the program's files carry these too, so a
// language without one shows no English buttons, and the program's wording wins where both have
// the text.
[[maybe_unused]] const char* const kQtTexts[] = {
    // The standard buttons of the boxes.
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Retry"),
    // The toolkit's own folder and file choosers.
    QT_TRANSLATE_NOOP("QFileDialog", "Look in:"),
    QT_TRANSLATE_NOOP("QFileDialog", "Back"),
    QT_TRANSLATE_NOOP("QFileDialog", "Forward"),
    QT_TRANSLATE_NOOP("QFileDialog", "Parent Directory"),
    QT_TRANSLATE_NOOP("QFileDialog", "Create New Folder"),
    QT_TRANSLATE_NOOP("QFileDialog", "List View"),
    QT_TRANSLATE_NOOP("QFileDialog", "Detail View"),
    QT_TRANSLATE_NOOP("QFileDialog", "Directory:"),
    QT_TRANSLATE_NOOP("QFileDialog", "File &name:"),
    QT_TRANSLATE_NOOP("QFileDialog", "Files of type:"),
    QT_TRANSLATE_NOOP("QFileDialog", "Directories"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Choose"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Open"),
    QT_TRANSLATE_NOOP("QFileDialog", "&Save"),
    QT_TRANSLATE_NOOP("QFileDialog", "Folder"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Computer"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Name"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Size"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Type"),
    QT_TRANSLATE_NOOP("QFileSystemModel", "Date Modified"),
};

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
