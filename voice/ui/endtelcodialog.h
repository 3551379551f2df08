#pragma once

#include <QDialog>

#include <memory>

class Ui_EndTelcoDialog;

// The confirmation before the telephone conference's starter closes its information for
// everybody: "Yes" accepts, "No", Escape and closing the window reject. GUI thread.
class EndTelcoDialog : public QDialog {
    Q_OBJECT
public:
    explicit EndTelcoDialog(QWidget* parent);
    ~EndTelcoDialog() override;

    void retranslate();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui_EndTelcoDialog> ui;
};
