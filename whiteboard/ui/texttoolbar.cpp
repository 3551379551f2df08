/*
 * Builds the floating font toolbar of the presenter's text box and turns its list picks and style
 * toggles into signals. The designer form is laid out first, then scaled for the screen's DPI,
 * given tool-window flags and filled with the font lists. The three style buttons get their
 * shortcut, initial state and icon from one table. The visible texts come from retranslate, which
 * runs at the end of construction and again on each language change.
 */
#include "whiteboard/ui/texttoolbar.h"

#include "platform/windowhelpers.h"
#include "ui/shell/dpitools.h"
#include "whiteboard/ui/texttools.h"

#include <QEvent>
#include <QIcon>
#include <QListWidgetItem>

TextToolBar::TextToolBar(const QString& family, double size, bool bold, bool italic,
                         bool underline, QWidget* parent)
    : QWidget(parent) {
    ui.setupUi(this);
    // This must follow setupUi, because it multiplies the geometry the form was designed with.
    setupObjectsWithScaleFactorDPI();
    setWindowTitle(tr("Fonts"));
    Qt::WindowFlags flags =
        Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint;
    // The window manager stacks the windows it manages below one that bypasses it: over such an
    // overlay the toolbar bypasses it too, or the overlay would take its clicks.
    if (parent && parent->window()->windowFlags().testFlag(Qt::BypassWindowManagerHint))
        flags |= Qt::BypassWindowManagerHint;
    setWindowFlags(flags);
    setWindowOpacity(0.99);
    platform::set_mac_CollectionBehaviorActiveSpace(winId(), false);
    setObjectName(QStringLiteral("Main"));
    setProperty("class", QStringLiteral("Frame WhiteboardPlugin"));

    texttools::fillFontLists(*ui.m_cmbFontFamily, *ui.m_cmbFontSize, family, size);
    connect(ui.m_cmbFontFamily, &QCustomComboBox::itemClicked, this,
            &TextToolBar::onFontFamilyItemClicked);
    connect(ui.m_cmbFontSize, &QCustomComboBox::itemClicked, this,
            &TextToolBar::onFontSizeItemClicked);

    const struct {
        QPushButton* button;
        QKeySequence shortcut;
        bool checked;
        const char* icon;
        void (TextToolBar::*signal)(bool);
    } styles[] = {
        {ui.m_btnBold, QKeySequence(Qt::CTRL + Qt::Key_B), bold,
         ":/images/whiteboard/btn_textbold.png", &TextToolBar::bold},
        {ui.m_btnItalic, QKeySequence(Qt::CTRL + Qt::Key_I), italic,
         ":/images/whiteboard/btn_textitalic.png", &TextToolBar::italic},
        {ui.m_btnUnderline, QKeySequence(Qt::CTRL + Qt::Key_U), underline,
         ":/images/whiteboard/btn_textunder.png", &TextToolBar::underline},
    };
    for (const auto& style : styles) {
        style.button->setShortcut(style.shortcut);
        style.button->setCheckable(true);
        // The initial state is set before toggled is connected, so setting it emits no bold,
        // italic or underline signal.
        style.button->setChecked(style.checked);
        style.button->setIcon(QIcon(QString::fromLatin1(style.icon)));
        connect(style.button, &QPushButton::toggled, this, style.signal);
    }
    retranslate();
}

void TextToolBar::setupObjectsWithScaleFactorDPI() {
    // Scales the size and geometry as they stand now, truncating the result: at a factor of 1.5, a
    // width of 25 becomes 37. A second call would scale everything again.
    const double fw = DPITools::getWScaleFactorDPI();
    const double fh = DPITools::getHScaleFactorDPI();
    const auto w = [fw](int v) { return static_cast<int>(v * fw); };
    const auto h = [fh](int v) { return static_cast<int>(v * fh); };
    setFixedSize(w(width()), h(height()));
    for (QWidget* control : {static_cast<QWidget*>(ui.m_cmbFontFamily),
                             static_cast<QWidget*>(ui.m_cmbFontSize),
                             static_cast<QWidget*>(ui.m_btnBold),
                             static_cast<QWidget*>(ui.m_btnItalic),
                             static_cast<QWidget*>(ui.m_btnUnderline)}) {
        const QRect g = control->geometry();
        control->setGeometry(w(g.x()), h(g.y()), w(g.width()), h(g.height()));
    }
    // Runs after the buttons are resized, so the icons fill the scaled buttons.
    for (QPushButton* button : {ui.m_btnBold, ui.m_btnItalic, ui.m_btnUnderline})
        button->setIconSize(button->size());
}

void TextToolBar::retranslate() {
    setWindowTitle(tr("Fonts"));
    ui.m_btnBold->setToolTip(tr("&Bold"));
    ui.m_btnItalic->setToolTip(tr("&Italic"));
    ui.m_btnUnderline->setToolTip(tr("&Underline"));
}

void TextToolBar::onFontFamilyItemClicked(QListWidgetItem* item) {
    // The picked text is kept and sent as it is; the size also goes out as text and is not parsed
    // here.
    lastFamilyText = item->text();
    emit fontFamilyChanged(lastFamilyText);
}

void TextToolBar::onFontSizeItemClicked(QListWidgetItem* item) {
    lastSizeText = item->text();
    emit fontSizeChanged(lastSizeText);
}

void TextToolBar::changeEvent(QEvent* event) {
    // A language change only retranslates and is not passed on to QWidget.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else
        QWidget::changeEvent(event);
}

bool TextToolBar::eventFilter(QObject* obj, QEvent* event) {
    // Whatever the toolbar watches, the mouse leaving it brings the toolbar back on top. The event
    // still goes on to its target.
    if (event->type() == QEvent::HoverLeave) {
        show();
        raise();
    }
    return QObject::eventFilter(obj, event);
}
