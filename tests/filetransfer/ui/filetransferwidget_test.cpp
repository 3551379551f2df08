// The widget on its own: recipients, files, enabling, drags, the bars, tooltips and cancelling.
#include "tests/filetransfer/ui/filetransferuifixture.h"

#include "ui/shell/balloontooltip.h"
#include "ui/shell/paneltitle.h"

#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QUrl>

namespace {

// Each test gets a fresh FileTransferWidget made after the fixture's SetUp. TearDown destroys it
// before the fixture's own teardown, so the widget never outlives the services it was built with.
class WidgetTest : public FileTransferUiTest {
protected:
    void SetUp() override {
        FileTransferUiTest::SetUp();
        widget.reset(new FileTransferWidget(nullptr, nullptr, services()));
    }
    void TearDown() override {
        widget.reset();
        FileTransferUiTest::TearDown();
    }
    // Reads column 0 of each top-level row in order, so the expectations check both the names and
    // their order.
    QStringList names(QTreeWidget* list) const {
        QStringList out;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            out << list->topLevelItem(i)->text(0);
        return out;
    }
    std::unique_ptr<FileTransferWidget> widget;
};

TEST_F(WidgetTest, RecipientsListOthersAndOnlyThoseWithTheRightCanBeChosen) {
    EXPECT_FALSE(widget->sendButton()->isEnabled());
    // Neither the record with id 1 nor the null record gets a row, so the list is still empty
    // after both calls; the later rebuild shows that id 1 is oneself.
    widget->onParticipantAdded(QSharedPointer<ParticipantInfo>::create(1, QStringLiteral("Me")));
    widget->onParticipantAdded({});
    EXPECT_EQ(widget->recipientsList()->topLevelItemCount(), 0);
    // A participant listed with false as the third argument gets a row that is neither checked nor
    // checkable, so it can never turn Send on.
    widget->onParticipantAdded(listed(3, QStringLiteral("NoRight"), false));
    QTreeWidgetItem* without = widget->recipientsList()->topLevelItem(0);
    EXPECT_EQ(without->checkState(0), Qt::Unchecked);
    EXPECT_FALSE(without->flags() & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(widget->sendButton()->isEnabled());
    // One with the right is checked and enables Send at once, with no file listed.
    widget->onParticipantAdded(listed(2, QStringLiteral("Bea")));
    EXPECT_EQ(widget->recipientsList()->topLevelItem(1)->checkState(0), Qt::Checked);
    EXPECT_TRUE(widget->sendButton()->isEnabled());
    widget->sendButton()->click();
    // The recorded call gives the recipient id and then the file paths after the bar; nothing
    // follows the bar here because no file was listed.
    EXPECT_EQ(calls, QStringList{QStringLiteral("send 2 |")});

    // The rebuilt list leaves oneself out and keeps the list's order.
    listed(1, QStringLiteral("Me"));
    widget->updateParticipantList();
    EXPECT_EQ(names(widget->recipientsList()), (QStringList{"NoRight", "Bea"}));
    widget->renameParticipant(QStringLiteral("Bea"), QStringLiteral("Beatrix"));
    EXPECT_EQ(names(widget->recipientsList()), (QStringList{"NoRight", "Beatrix"}));
    // Removing Bea leaves only the row that cannot be checked, and that turns Send off again.
    widget->onParticipantRemoved(ParticipantsManager::participantsManager.getParticipantById(2));
    EXPECT_EQ(names(widget->recipientsList()), QStringList{"NoRight"});
    EXPECT_FALSE(widget->sendButton()->isEnabled());
}

TEST_F(WidgetTest, FilesAreListedOnceAndSendOffersThemToTheCheckedRecipients) {
    listed(2, QStringLiteral("Bea"));
    listed(3, QStringLiteral("Cem"));
    listed(4, QStringLiteral("Dan"), false);
    // The rows follow the listing order: Bea at 0, Cem at 1, and Dan, without the right, at 2.
    widget->updateParticipantList();
    const QString a = touch(QStringLiteral("a.txt"));
    const QString b = touch(QStringLiteral("b.txt"));
    widget->addFilesToSend({a});
    // A listed path is not added again; a new one named twice in one call is listed twice.
    widget->addFilesToSend({a, b, b});
    EXPECT_EQ(names(widget->filesList()), (QStringList{"a.txt", "b.txt", "b.txt"}));
    // The row shows only the file name, while its tooltip keeps the full path.
    EXPECT_EQ(widget->filesList()->topLevelItem(0)->toolTip(0), a);
    EXPECT_TRUE(widget->removeButton()->isEnabled());
    // Selecting the third row and pressing Remove drops only that second b.txt.
    widget->filesList()->topLevelItem(2)->setSelected(true);
    widget->removeButton()->click();
    EXPECT_EQ(names(widget->filesList()), (QStringList{"a.txt", "b.txt"}));

    // Add: the chooser starts in the folder of the last file added.
    MessagePrompt::setFilesAnswerer([&](const QString& title, const QString& start) {
        EXPECT_EQ(title, QStringLiteral("Select files"));
        EXPECT_EQ(start, folder);
        return QStringList{};
    });
    widget->addButton()->click();
    EXPECT_EQ(widget->filesList()->topLevelItemCount(), 2);

    // Unchecking Cem still leaves Bea checked, so Send stays on; unchecking Bea as well leaves no
    // checked recipient and turns Send off.
    widget->recipientsList()->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    EXPECT_TRUE(widget->sendButton()->isEnabled());
    widget->recipientsList()->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    EXPECT_FALSE(widget->sendButton()->isEnabled());
    widget->recipientsList()->topLevelItem(1)->setCheckState(0, Qt::Checked);
    // Only Cem is checked now, so the single recorded call goes to id 3 and lists both files in
    // list order.
    widget->sendButton()->click();
    EXPECT_EQ(calls, QStringList{QStringLiteral("send 3 | %1 %2").arg(a, b)});
    // A send empties the files list and leaves both Remove and Send disabled.
    EXPECT_EQ(widget->filesList()->topLevelItemCount(), 0);
    EXPECT_FALSE(widget->removeButton()->isEnabled());
    EXPECT_FALSE(widget->sendButton()->isEnabled());
}

// A drag of regular files only is taken; at the drop only the regular files are added.
TEST_F(WidgetTest, OnlyRegularFilesCanBeDroppedOnTheFilesList) {
    const QString file = touch(QStringLiteral("one.txt"));
    QDir(folder).mkdir(QStringLiteral("sub"));
    const QString sub = folder + QStringLiteral("/sub");
    struct Case {
        QStringList paths;
        bool accepted;
    };
    // The mixed case is refused as a whole even though one of its paths is a regular file, as are
    // a lone folder and a path that does not exist.
    const Case cases[] = {{{file}, true},
                          {{sub}, false},
                          {{file, sub}, false},
                          {{folder + QStringLiteral("/missing")}, false}};
    // The events go to the list's viewport, because that is the widget an item view takes drag
    // events on.
    QWidget* target = widget->filesList()->viewport();
    for (const Case& c : cases) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : c.paths)
            urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // A new QEvent starts out accepted, so clearing the flag makes the check see only what the
        // widget itself decided.
        enter.setAccepted(false);
        QCoreApplication::sendEvent(target, &enter);
        EXPECT_EQ(enter.isAccepted(), c.accepted) << c.paths.join(' ').toStdString();
    }
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file), QUrl::fromLocalFile(sub)});
    // The drop comes without an accepted enter before it; the folder in it is skipped and only
    // one.txt is listed.
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    EXPECT_EQ(names(widget->filesList()), QStringList{"one.txt"});
}

// Paints one 30-pixel cell of a row with the given percents; the colour of each pixel row's
// first pixel and the filled length of the first bar.
struct Painted {
    QImage image;
    QColor at(int x, int y) const { return image.pixelColor(x, y); }
};
// Each percent goes into one model role of a single cell: p34 is send current, p35 send total, p36
// receive current and p37 receive total. The delegate then paints that cell into a 71 by 30 image.
Painted paintBars(int p34, int p35, int p36, int p37) {
    QStandardItemModel model(1, 1);
    const QModelIndex index = model.index(0, 0);
    model.setData(index, p34, FileTransferWidget::SendCurrentRole);
    model.setData(index, p35, FileTransferWidget::SendTotalRole);
    model.setData(index, p36, FileTransferWidget::ReceiveCurrentRole);
    model.setData(index, p37, FileTransferWidget::ReceiveTotalRole);
    // The image starts white, so any pixel the delegate leaves untouched reads as white in the
    // checks.
    Painted out{QImage(71, 30, QImage::Format_RGB32)};
    out.image.fill(Qt::white);
    QPainter painter(&out.image);
    QStyleOptionViewItem option;
    // W = 71 - 2 - 4 = 65 pixels of bar.
    option.rect = QRect(0, 0, 71, 30);
    TreeTransferItemDelegate().paint(&painter, option, index);
    return out;
}

TEST_F(WidgetTest, TheBarsLieInTheirRowsAndFillByPercent) {
    const QColor green(0, 180, 0), red(220, 0, 0), grey(240, 240, 240), white(Qt::white);
    // With every bar at 100 percent, pixel column 10 crosses all four bars from top to bottom.
    const Painted all = paintBars(100, 100, 100, 100);
    const auto kind = [&](int y) {
        const QColor c = all.at(10, y);
        return c == green ? 'g' : c == red ? 'r' : '.';
    };
    QString rows;
    for (int y = 0; y < 30; ++y)
        rows += QLatin1Char(kind(y));
    // Each bar is five pixel rows high. The sending bars are green, current at rows 3 to 7 and
    // total at 9 to 13; the receiving bars are red at 16 to 20 and 22 to 26.
    EXPECT_EQ(rows, QStringLiteral("...ggggg.ggggg..rrrrr.rrrrr..."));

    // Lengths on a 65-pixel bar: the first filled pixel is x = 3.
    struct Case {
        int percent, filled;
    };
    // The fill is counted along pixel row 4, which is the send-current bar. One percent of 65
    // pixels still fills one pixel, 50 percent gives 32 of the 32.5, and 150 percent stops at the
    // full 65.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{50, 32}, Case{100, 65}, Case{150, 65}}) {
        const Painted p = paintBars(c.percent, 1, 0, 0);
        int filled = 0;
        for (int x = 0; x < 71; ++x)
            filled += p.at(x, 4) == green;
        EXPECT_EQ(filled, c.filled) << c.percent;
        // The static filledLength gives the same counts as the painted bar, so the length rule can
        // be checked without painting.
        EXPECT_EQ(TreeTransferItemDelegate::filledLength(65, c.percent), c.filled);
    }
    // The grey remainder of a kind only once that kind's total is above 0.
    const Painted sendingOnly = paintBars(10, 0, 0, 0);
    EXPECT_EQ(sendingOnly.at(60, 4), white);
    const Painted sendingTotal = paintBars(10, 5, 0, 0);
    // A sending total above 0 draws the grey remainder in both sending rows, 4 and 10, while the
    // receiving row 18 stays white.
    EXPECT_EQ(sendingTotal.at(60, 4), grey);
    EXPECT_EQ(sendingTotal.at(60, 10), grey);
    EXPECT_EQ(sendingTotal.at(60, 18), white);
    // The receiving bars follow the same rule on their own: only the receiving total decides their
    // grey, and it leaves the sending row white.
    const Painted receivingTotal = paintBars(0, 0, 0, 5);
    EXPECT_EQ(receivingTotal.at(60, 18), grey);
    EXPECT_EQ(receivingTotal.at(60, 4), white);
}

TEST_F(WidgetTest, RowsFollowTransfersWithTooltipsAndRepaintOnlyOnChange) {
    listed(2, QStringLiteral("Bea"));
    // Both ids carry the same name, so rows must be told apart by id.
    listed(3, QStringLiteral("Bea"));
    auto* rows = widget->transfersList();
    // Taken before any row exists, so the growth per row can be measured.
    const int formHeight = widget->height();
    QMetaObject::invokeMethod(widget.get(), "onReceiveTransferStarted", Q_ARG(int, 2));
    // Namesakes no longer share a row.
    QMetaObject::invokeMethod(widget.get(), "onSendTransferStarted", Q_ARG(int, 3));
    // A send for id 2 while its receive runs reuses that participant's row rather than adding one.
    QMetaObject::invokeMethod(widget.get(), "onSendTransferStarted", Q_ARG(int, 2));
    // Unknown participants get no row.
    QMetaObject::invokeMethod(widget.get(), "onSendTransferStarted", Q_ARG(int, 9));
    // There are two rows, one for id 2 with both directions and one for id 3 with a send.
    ASSERT_EQ(rows->topLevelItemCount(), 2);
    // The list is sized to exactly its rows, and the whole widget grows by the same amount.
    EXPECT_EQ(rows->height(), 2 * FileTransferWidget::ROW_HEIGHT);
    EXPECT_EQ(widget->height(), formHeight + 2 * FileTransferWidget::ROW_HEIGHT);
    EXPECT_TRUE(widget->haveReceiving(2));
    EXPECT_TRUE(widget->haveSending(2));
    EXPECT_FALSE(widget->haveReceiving(3));

    // Progress of a participant without a row is dropped.
    QMetaObject::invokeMethod(widget.get(), "onReceiveTotalProgressUpdate", Q_ARG(int, 9),
                              Q_ARG(int, 1), Q_ARG(QString, "r.bin"), Q_ARG(int, 1), Q_ARG(int, 40),
                              Q_ARG(int, 20));
    // Nothing was stored for id 9, so no repaint was asked for.
    EXPECT_EQ(widget->repaintRequests(), 0);
    QMetaObject::invokeMethod(widget.get(), "onReceiveTotalProgressUpdate", Q_ARG(int, 2),
                              Q_ARG(int, 1), Q_ARG(QString, "r.bin"), Q_ARG(int, 1), Q_ARG(int, 40),
                              Q_ARG(int, 20));
    // The same values sent a second time change nothing, so only the first update asks for a
    // repaint.
    QMetaObject::invokeMethod(widget.get(), "onReceiveTotalProgressUpdate", Q_ARG(int, 2),
                              Q_ARG(int, 1), Q_ARG(QString, "r.bin"), Q_ARG(int, 1), Q_ARG(int, 40),
                              Q_ARG(int, 20));
    EXPECT_EQ(widget->repaintRequests(), 1);
    // The tooltips are rebuilt from the progress stored so far, and only then read.
    widget->onUpdateProgressTooltips();
    // The fifth argument is the total percent and the sixth the current file's percent, here 40
    // and 20.
    EXPECT_EQ(rows->topLevelItem(0)->toolTip(0),
              QStringLiteral("Receiving file: r.bin 20%\nTotal progress: 40%"));
    // Row 1, for id 3, has had no progress, so its tooltip is empty.
    EXPECT_EQ(rows->topLevelItem(1)->toolTip(1), QString());
    QMetaObject::invokeMethod(widget.get(), "onSendTotalProgressUpdate", Q_ARG(int, 2),
                              Q_ARG(int, 1), Q_ARG(QString, "s.bin"), Q_ARG(int, 1), Q_ARG(int, 7),
                              Q_ARG(int, 70));
    widget->onUpdateProgressTooltips();
    // With both directions under way, the tooltip shows sending first and receiving after a blank
    // line.
    EXPECT_EQ(rows->topLevelItem(0)->toolTip(1),
              QStringLiteral("Sending file: s.bin  70%\nTotal progress: 7%\n\n"
                             "Receiving file: r.bin 20%\nTotal progress: 40%"));

    // A finished upload keeps the row while the download runs.
    QMetaObject::invokeMethod(widget.get(), "onSendTransferCompleted", Q_ARG(int, 2));
    // The row stays and only the sending state of id 2 is gone.
    EXPECT_EQ(rows->topLevelItemCount(), 2);
    EXPECT_FALSE(widget->haveSending(2));
    QMetaObject::invokeMethod(widget.get(), "onReceiveTransferCompleted", Q_ARG(int, 2));
    QMetaObject::invokeMethod(widget.get(), "onSendFilesCanceledForUser", Q_ARG(int, 3));
    // Receiving done for id 2 and the cancelled send for id 3 leave no rows, and the list and the
    // widget shrink back.
    EXPECT_EQ(rows->topLevelItemCount(), 0);
    EXPECT_EQ(rows->height(), 0);
    EXPECT_EQ(widget->height(), formHeight);
    // One notice is given per event, in the order the events came.
    EXPECT_EQ(notices, (QStringList{"Sending files completed.", "Receiving files completed.",
                                    "Sending files canceled."}));
}

TEST_F(WidgetTest, CancelReachesTheSessionAndEmptiesTheRows) {
    listed(2, QStringLiteral("Bea"));
    listed(3, QStringLiteral("Cem"));
    widget->addFilesToSend({touch(QStringLiteral("a"))});
    QMetaObject::invokeMethod(widget.get(), "onSendTransferStarted", Q_ARG(int, 2));
    QMetaObject::invokeMethod(widget.get(), "onReceiveTransferStarted", Q_ARG(int, 2));
    // Row 0 holds id 2 in both directions and row 1 holds id 3.
    QMetaObject::invokeMethod(widget.get(), "onSendTransferStarted", Q_ARG(int, 3));
    // No row is current yet, so Cancel starts out disabled.
    EXPECT_FALSE(widget->cancelButton()->isEnabled());
    widget->transfersList()->setCurrentItem(widget->transfersList()->topLevelItem(1));
    EXPECT_TRUE(widget->cancelButton()->isEnabled());
    // The selected transfers are the ids of the current row, here 3 for row 1.
    EXPECT_EQ(widget->getSelectedTransfersIDs(), QList<int>{3});
    widget->cancelButton()->click();
    EXPECT_EQ(calls, QStringList{"cancel 3"});
    // Cancelling removes id 3's row and leaves id 2's.
    ASSERT_EQ(widget->transfersList()->topLevelItemCount(), 1);
    // The slot the controller calls by its name, for one participant and for everybody.
    ASSERT_TRUE(QMetaObject::invokeMethod(widget.get(), "cancelFileTransfer", Q_ARG(int, 2)));
    // Id 2's row goes, but the file waiting to be sent stays listed.
    EXPECT_EQ(widget->transfersList()->topLevelItemCount(), 0);
    EXPECT_EQ(widget->filesList()->topLevelItemCount(), 1);
    // -1 cancels for everybody; it is recorded as cancel all and also empties the files list.
    ASSERT_TRUE(QMetaObject::invokeMethod(widget.get(), "cancelFileTransfer", Q_ARG(int, -1)));
    EXPECT_EQ(calls, (QStringList{"cancel 3", "cancel 2", "cancel all"}));
    EXPECT_EQ(widget->filesList()->topLevelItemCount(), 0);
    EXPECT_FALSE(widget->cancelButton()->isEnabled());
    // invokeMethod returns true only when a method with that name and these argument types can be
    // invoked, so this checks that renameParticipant is reachable by name.
    ASSERT_TRUE(QMetaObject::invokeMethod(widget.get(), "renameParticipant",
                                          Q_ARG(QString, "Cem"), Q_ARG(QString, "Cemal")));
}

TEST_F(WidgetTest, ALanguageChangeTranslatesFormTitleAndBalloonAgain) {
    // QPointer turns null once the object it points at is deleted, and the check after the
    // language change relies on that.
    const QPointer<BalloonTooltip> first = widget->getBalloon();
    ASSERT_FALSE(first.isNull());
    // Two texts are overwritten so the language change visibly puts them back.
    widget->sendButton()->setText(QStringLiteral("x"));
    widget->getWidgetTitle()->setTitle(QStringLiteral("x"));
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(widget.get(), &change);
    EXPECT_EQ(widget->sendButton()->text(), QStringLiteral("Send"));
    EXPECT_EQ(widget->getWidgetTitle()->titleLabel()->text(), QStringLiteral("File Transfer"));
    // The old balloon was deleted, and a new one takes its place.
    EXPECT_TRUE(first.isNull());
    EXPECT_NE(widget->getBalloon(), nullptr);
    EXPECT_TRUE(widget->getTranslatedText().endsWith(QStringLiteral("<br/><br/>")));
    EXPECT_EQ(widget->getBalloonConfigItem(), QStringLiteral("SHOW_FILE_TRANSFER"));
}

} // namespace
