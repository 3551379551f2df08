#pragma once

#include "ui_presentertexteditclass.h"

#include <QString>
#include <QWidget>

class QListWidgetItem;

// The small floating font toolbar of the presenter's text box: family, size, bold, italic and
// underline. A tool window with a title that stays on top; it shows itself again when the mouse
// leaves the box's editor. GUI thread.
class TextToolBar : public QWidget {
    Q_OBJECT
public:
    TextToolBar(const QString& family, double size, bool bold, bool italic, bool underline,
                QWidget* parent);

    void setupObjectsWithScaleFactorDPI();
    void retranslate();

    // Read by the tests and the driver.
    Ui_PresenterTextEditClass& form() { return ui; }

signals:
    void bold(bool checked);
    void italic(bool checked);
    void underline(bool checked);
    void fontFamilyChanged(const QString& family);
    void fontSizeChanged(const QString& size);

public slots:
    void onFontFamilyItemClicked(QListWidgetItem* item);
    void onFontSizeItemClicked(QListWidgetItem* item);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    Ui_PresenterTextEditClass ui;
    QString lastFamilyText;
    QString lastSizeText;
};
