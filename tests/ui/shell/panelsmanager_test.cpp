/*
 * Checks that participant added and removed notices reach every registered panel, in the order the
 * panels were registered, and that the main window passes on the changes of the shared
 * participants list. ListeningPanel writes one line per notice, giving its own name, the
 * participant's name and how many participants the list held at that moment. QuietPanel keeps the
 * base's handlers, so it adds no lines. The second test also expects that, once MainWindow::Delete
 * has run, changes to the list produce no further lines.
 */
#include "model/participantsmanager.h"
#include "ui/shell/mainwindow.h"
#include "ui/shell/panel.h"
#include "ui/shell/panelsmanager.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// A panel that writes down the participant notices it hears, with what the list held then.
class ListeningPanel : public Panel {
public:
    // heard is held by reference, so the caller's list must outlive the panel.
    ListeningPanel(QString name, QStringList& heard) : name(std::move(name)), heard(heard) {}
    PanelID getID() override { return PanelID::SessionInformation; }
    QString getToolbarTooltip() override { return QString(); }
    QString getStyleName() override { return QString(); }
    bool canShowInMainWindow() override { return false; }
    bool canShowInTrayMenu() override { return false; }
    IPanelWidget* getWidget() override { return nullptr; }
    IPanelWidget* createWidget(QWidget*) override { return nullptr; }
    // The count is read while the notice runs, so each line shows whether the list had already
    // changed; "info +Ann (1)" means Ann was already in the list.
    void onParticipantAdded(QSharedPointer<ParticipantInfo> participant) override {
        // Reading the list from inside the notice re-enters its lock on the same thread.
        heard << QString("%1 +%2 (%3)")
                     .arg(name, participant->name)
                     .arg(ParticipantsManager::participantsManager.getParticipantsCount());
    }
    void onParticipantRemoved(QSharedPointer<ParticipantInfo> participant) override {
        heard << QString("%1 -%2 (%3)")
                     .arg(name, participant->name)
                     .arg(ParticipantsManager::participantsManager.getParticipantsCount());
    }

private:
    QString name;
    QStringList& heard;
};

// A panel that keeps the base's empty handlers.
class QuietPanel : public Panel {
public:
    PanelID getID() override { return PanelID::Chat; }
    QString getToolbarTooltip() override { return QString(); }
    QString getStyleName() override { return QString(); }
    bool canShowInMainWindow() override { return false; }
    bool canShowInTrayMenu() override { return false; }
    IPanelWidget* getWidget() override { return nullptr; }
    IPanelWidget* createWidget(QWidget*) override { return nullptr; }
};

} // namespace

// The manager is called directly and the shared list is never changed, so every count reads 0.
TEST(PanelsManagerTest, ParticipantNoticesReachEveryPanelInOrder) {
    QStringList heard;
    PanelsManager manager;
    manager.registerPanel(QSharedPointer<Panel>(new ListeningPanel("first", heard)));
    manager.registerPanel(QSharedPointer<Panel>(new QuietPanel()));
    manager.registerPanel(QSharedPointer<Panel>(new ListeningPanel("second", heard)));
    QSharedPointer<ParticipantInfo> ann(new ParticipantInfo(1, "Ann"));
    manager.notifyPanelsParticipantAdded(ann);
    manager.notifyPanelsParticipantRemoved(ann);
    // Four lines rather than six, because QuietPanel writes nothing, and it does not disturb the
    // first-then-second order.
    EXPECT_EQ(heard, QStringList({"first +Ann (0)", "second +Ann (0)", "first -Ann (0)",
                                  "second -Ann (0)"}));
}

TEST(PanelsManagerTest, TheMainWindowHearsTheParticipantsList) {
    QStringList heard;
    // The list is a shared singleton; the test clears it at the end so later tests find it empty.
    ParticipantsManager& list = ParticipantsManager::participantsManager;
    MainWindow::Instance()->registerPanel(QSharedPointer<Panel>(new ListeningPanel("info", heard)));
    QSharedPointer<ParticipantInfo> ann(new ParticipantInfo(1, "Ann"));
    QSharedPointer<ParticipantInfo> bob(new ParticipantInfo(2, "Bob"));
    list.addParticipant(ann);
    list.addParticipant(bob);
    list.removeParticipant(QString("Ann"));
    list.clear(); // without notices
    // The counts 1 and 2 show that add notices come after the insertion, and the 1 after "-Ann"
    // shows that the remove notice comes after the removal.
    EXPECT_EQ(heard, QStringList({"info +Ann (1)", "info +Bob (2)", "info -Ann (1)"}));

    // Once the window is gone, the list tells nobody.
    MainWindow::Delete();
    list.addParticipant(ann);
    EXPECT_EQ(heard.size(), 3);
    // Leaves the shared list empty again.
    list.clear();
}
