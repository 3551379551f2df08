// Pushing an address: whom the presenter may choose, what travels, and how a viewer's question
// shows and opens the address.
#include "tests/ui/session/sessionpanelsfixture.h"

#include "ui/session/dialogs/urlpushdialogs.h"
#include "ui/shell/tools.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryFile>
#include <QTextDocument>

namespace {

// Replaces the URL opener with one that records each address and reports success. No browser
// starts, and the tests read `opened`; TearDown clears the opener before the base fixture's
// teardown.
class UrlPushTest : public SessionPanelsFixture {
protected:
    void SetUp() override {
        SessionPanelsFixture::SetUp();
        Tools::setUrlOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
    }
    void TearDown() override {
        Tools::setUrlOpener({});
        SessionPanelsFixture::TearDown();
    }
    // Pia (1) presents; Cy (2) and Di (4) may receive addresses, Bo (3) may not.
    static void people() {
        const struct {
            int id;
            const char* name;
            bool right;
        } all[] = {{1, "Pia", true}, {2, "Cy", true}, {3, "Bo", false}, {4, "Di", true}};
        for (const auto& p : all)
            listed(p.id, QLatin1String(p.name), true, p.id == 1)->canUrlPush = p.right;
    }
    static QComboBox* recipients(PushUrlDialog& dialog) {
        return dialog.findChild<QComboBox*>(QStringLiteral("m_cmbParticipants"));
    }
    // An index of -1 keeps whatever recipient initialize chose. Any other index selects that list
    // entry before the address is typed and Send is clicked.
    void push(int chosenRow, const QString& address, int index = -1) {
        PushUrlDialog dialog(nullptr);
        dialog.initialize(chosenRow);
        if (index >= 0)
            recipients(dialog)->setCurrentIndex(index);
        dialog.findChild<QLineEdit*>(QStringLiteral("m_leditUrl"))->setText(address);
        dialog.findChild<QPushButton*>(QStringLiteral("m_btnSend"))->click();
    }
    QList<QUrl> opened;
};

// The list always holds All, Cy and Di: the presenter Pia and Bo, who lacks the right, are left
// out. Only the presenting user on the presenter's row can change it. A viewer's row preselects
// that viewer, and a row without the right falls back to All.
TEST_F(UrlPushTest, TheRecipientListFollowsWhoPushesFromWhichRow) {
    people();
    const struct {
        const char* name;
        int row;
        bool presenting;
        bool enabled;
        QString selected;
    } cases[] = {
        {"presenter's row by the presenting user", 1, true, true, "All"},
        {"presenter's row, not presenting", 1, false, false, "All"},
        {"a viewer's row", 4, true, false, "Di"},
        {"a viewer without the right", 3, true, false, "All"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        presenter = c.presenting;
        PushUrlDialog dialog(nullptr);
        dialog.initialize(c.row);
        QComboBox* list = recipients(dialog);
        QStringList entries;
        for (int i = 0; i < list->count(); ++i)
            entries << list->itemText(i);
        EXPECT_EQ(entries, (QStringList{"All", "Cy", "Di"}));
        EXPECT_EQ(list->isEnabled(), c.enabled);
        EXPECT_EQ(list->currentText(), c.selected);
    }
}

TEST_F(UrlPushTest, WhatTravelsToWhom) {
    people();
    // Sending an empty address sends nothing.
    push(1, QString());
    EXPECT_TRUE(sent.isEmpty());

    push(2, QStringLiteral("abc"));
    push(2, QString(QChar(0xE4)));
    ASSERT_EQ(sent.size(), 2);
    // The payload is four uppercase hex digits per UTF-16 unit of the address. "abc" gives 0061
    // 0062 0063, and U+00E4 gives 00E4. Both go to participant 2.
    EXPECT_EQ(sent[0], (Sent{60, 2, QByteArray("006100620063")}));
    EXPECT_EQ(sent[1], (Sent{60, 2, QByteArray("00E4")}));

    // "All": the viewers the list offers, not the one without the right.
    sent.clear();
    // Index 0 is All. It must reach exactly the viewers the list offers, 2 and 4.
    push(1, QStringLiteral("x.org"), 0);
    EXPECT_EQ(recipientsOf(60), (QList<int>{2, 4}));
}

TEST_F(UrlPushTest, GuessingTheUrlOfATypedText) {
    // A file that really exists, for the case where a typed path becomes a file URL.
    QTemporaryFile existing(QDir::tempPath() + QStringLiteral("/pushXXXXXX"));
    ASSERT_TRUE(existing.open());
    const struct {
        QString text;
        QString url;
    } cases[] = {
        {"https://a.org/x?y=1", "https://a.org/x?y=1"},
        {"  ftp.x.org ", "ftp://ftp.x.org"},
        {"FTP.x.org", "ftp://ftp.x.org"},
        {"www.x.org", "http://www.x.org"},
        {"localhost", "http://localhost"},
        {existing.fileName(), QUrl::fromLocalFile(existing.fileName()).toString()},
        {"javascript:x", "javascript:x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(UrlPushOpenDialog::guessUrlFromString(c.text).toString(), c.url);
    }
}

// Only the first address may open. Its markup must show as text, and Yes is enabled for it alone.
TEST_F(UrlPushTest, TheQuestionShowsTheAddressAsTextAndOpensOnlyWebAddresses) {
    const struct {
        QString address;
        bool openable;
    } cases[] = {
        {"www.x.org/<b>x</b>", true},
        {"<b>x</b>", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        opened.clear();
        QPointer<UrlPushOpenDialog> dialog = new UrlPushOpenDialog();
        dialog->setUrl(c.address);
        auto* link = dialog->findChild<QLabel*>(QStringLiteral("m_lblLink"));
        QTextDocument shown;
        shown.setHtml(link->text());
        EXPECT_EQ(shown.toPlainText(), c.address);
        auto* yes = dialog->findChild<QPushButton*>(QStringLiteral("m_btnYes"));
        EXPECT_EQ(yes->isEnabled(), c.openable);
        // The link text passed here is ignored: what opens, if anything, is the guessed URL of the
        // address that was set.
        dialog->onLinkActivated(QStringLiteral("javascript:other"));
        EXPECT_EQ(opened.size(), c.openable ? 1 : 0);
        if (c.openable) {
            EXPECT_EQ(opened.first(), UrlPushOpenDialog::guessUrlFromString(c.address));
        }
        // Flushes deferred deletions. The dialog must have scheduled its own deletion whether or
        // not it opened anything.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialog.isNull());
    }
}

// A long address is cut inside its path with "…" (U+2026), keeping the scheme, host and slash. It
// must fit the label's width, and the tooltip carries the full escaped address.
TEST_F(UrlPushTest, ALongAddressLosesItsPathNeverItsHost) {
    const QString host = QStringLiteral("https://ex.org");
    const QString address = host + QStringLiteral("/projects/2026/plans/quarterly-review?a=1&b=2");
    QPointer<UrlPushOpenDialog> dialog = new UrlPushOpenDialog();
    dialog->setUrl(address);
    auto* link = dialog->findChild<QLabel*>(QStringLiteral("m_lblLink"));
    QTextDocument shown;
    shown.setHtml(link->text());
    const QString text = shown.toPlainText();
    EXPECT_TRUE(text.startsWith(host + QLatin1Char('/'))) << text.toStdString();
    EXPECT_TRUE(text.contains(QChar(0x2026))) << text.toStdString();
    EXPECT_LE(link->fontMetrics().horizontalAdvance(text), link->width());
    EXPECT_EQ(link->toolTip(), address.toHtmlEscaped());
    delete dialog;
}

TEST_F(UrlPushTest, AnAddressSetBeforeTheDialogShowsIsCutForTheFontItShowsIn) {
    // The program's font, which its style sheet gives every widget.
    qApp->setStyleSheet(QStringLiteral("QWidget { font-size: 11px; }"));
    // Restores the empty style sheet on any exit from the test.
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    const QString address = QStringLiteral("https://www.pandello.example/agenda?day=2");
    UrlPushOpenDialog dialog;
    dialog.setUrl(address);
    auto* link = dialog.findChild<QLabel*>(QStringLiteral("m_lblLink"));
    // The text is made before show, in the 11-pixel font. After show and a language change it must
    // be identical.
    const QString made = link->text();
    dialog.show();
    // Told again once shown, as a language change does: the same cut.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&dialog, &change);
    EXPECT_EQ(link->text(), made);
    QTextDocument shown;
    shown.setHtml(made);
    EXPECT_TRUE(shown.toPlainText().startsWith(QLatin1String("https://www.pandello.example/")))
        << shown.toPlainText().toStdString();
}

// The answerer records each message box text instead of showing it. Only when the opener fails is
// the viewer told; in both cases the dialog deletes itself.
TEST_F(UrlPushTest, AnAddressNoBrowserOpensIsToldToTheViewer) {
    QStringList told;
    MessagePrompt::setAnswerer([&](QMessageBox& box) {
        told << box.text();
        return QMessageBox::Ok;
    });
    for (const bool browser : {true, false}) {
        SCOPED_TRACE(browser ? "with a browser" : "without one");
        told.clear();
        Tools::setUrlOpener([&](const QUrl&) { return browser; });
        QPointer<UrlPushOpenDialog> dialog = new UrlPushOpenDialog();
        dialog->setUrl(QStringLiteral("http://a.org"));
        dialog->findChild<QPushButton*>(QStringLiteral("m_btnYes"))->click();
        EXPECT_EQ(told, browser ? QStringList()
                                : QStringList{"The link could not be opened: no web browser "
                                              "answered."});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialog.isNull());
    }
}

// The two questions are independent. No closes only the first and opens nothing; Yes on the second
// opens b.org alone.
TEST_F(UrlPushTest, TwoPushesGiveTwoQuestionsEachGoneWhenAnswered) {
    QPointer<UrlPushOpenDialog> first = new UrlPushOpenDialog();
    QPointer<UrlPushOpenDialog> second = new UrlPushOpenDialog();
    first->setUrl(QStringLiteral("http://a.org"));
    second->setUrl(QStringLiteral("http://b.org"));
    first->show();
    second->show();
    first->findChild<QPushButton*>(QStringLiteral("m_btnNo"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    ASSERT_FALSE(second.isNull());
    second->findChild<QPushButton*>(QStringLiteral("m_btnYes"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(opened, (QList<QUrl>{QUrl(QStringLiteral("http://b.org"))}));
}

} // namespace
