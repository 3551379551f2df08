#pragma once

#include "ui_viewertexteditclass.h"

#include <QFont>
#include <QString>
#include <QWidget>

#include <memory>

class LayeredWindow;
class QListWidgetItem;
class QPixmap;
class QTextCharFormat;

// A viewer's text entry window: the viewer types here, and OK renders the text into a transparent
// picture that the overlay lets the viewer place and sends to the presenter. It keeps its own
// font settings; every change applies to all of the text. Text in the erasing colour is typed in
// the eraser grey, so it can be seen. GUI thread.
class ViewerTextEdit : public QWidget {
    Q_OBJECT
public:
    ViewerTextEdit(LayeredWindow* window, QWidget* parent);
    ~ViewerTextEdit() override;

    void setDefaultTextProperties();
    void mergeFormat(const QTextCharFormat& format);
    void retranslate();

    // Read by the tests and the driver.
    Ui_ViewerTextEditClass& form() { return ui; }
    const QPixmap* renderedPicture() const { return rendered.get(); }

public slots:
    void onBtnOkClicked();
    void onBtnCloseClicked();
    void onBtnBoldClicked();
    void onBtnItalicClicked();
    void onBtnUnderlineClicked();
    void onFontFamilyItemClicked(QListWidgetItem* item);
    void onFontSizeItemClicked(QListWidgetItem* item);
    void onTextChanged();
    void onColorChanged(const QColor& color);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The overlay's colour as the text shows it: the eraser grey for the erasing colour.
    static QColor shownColor(const QColor& color);
    QTextCharFormat fullFormat() const;

    Ui_ViewerTextEditClass ui;
    std::unique_ptr<QPixmap> rendered;
    LayeredWindow* window;
    QFont defaultFont;
    QString family;
    double pointSize = 14.0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};
