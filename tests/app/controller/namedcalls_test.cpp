// The controller's calls by name: every one in app/ is listed here with its target and whether
// the target offers the operation today, so a view that gains (or renames) an operation shows up
// here; and a built object without the operation is named in one warning, once.
#include "app/controller/veskpanelaccess.h"
#include "tests/support/logcapture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

struct NamedCall {
    // The panel id's name in the call, or the object it is made on.
    const char* target;
    const char* signature;
    // The target's class; null while that view is not built.
    const QMetaObject* meta;
    bool resolves;
};

// Every call by name the controller makes, and whether it reaches its target today (none is
// left: every view the controller calls by name is built and called typed).
const std::vector<NamedCall> kCalls = {};

using Call = std::pair<QString, QString>;

// The calls by name found in the controller's sources: (target, signature).
std::set<Call> callsInSources(QStringList& strayInvokes) {
    std::set<Call> found;
    const QDir folder(QStringLiteral(PANDELLO_SOURCE_ROOT "app"));
    const QRegularExpression page(
        QStringLiteral("setPageOf\\(\\s*panelOf\\(Panel::PanelID::(\\w+)\\)"));
    // Any other call by name would escape the table.
    const QRegularExpression invoke(QStringLiteral("invokeMethod\\(\\s*[^,;]+,\\s*\""));
    QDirIterator files(folder.path(), {QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        const QString name = files.fileName();
        if (name == QLatin1String("veskpanelaccess.cpp"))
            continue;
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = page.globalMatch(text); match.hasNext();) {
            const QString target = match.next().captured(1);
            // The join and start panels' are typed.
            if (target != QLatin1String("JoinSession") && target != QLatin1String("StartSession"))
                found.emplace(target, QStringLiteral("setWidgetState(int,bool)"));
        }
        if (invoke.match(text).hasMatch())
            strayInvokes << name;
    }
    return found;
}

TEST(NamedCalls, EveryCallByNameIsListedWithWhetherItResolvesToday) {
    QStringList strayInvokes;
    const std::set<Call> inSources = callsInSources(strayInvokes);
    std::set<Call> listed;
    for (const NamedCall& call : kCalls) {
        SCOPED_TRACE(std::string(call.target) + " " + call.signature);
        listed.emplace(QLatin1String(call.target), QLatin1String(call.signature));
        const bool resolves = call.meta && call.meta->indexOfMethod(call.signature) >= 0;
        EXPECT_EQ(resolves, call.resolves)
            << "now the target offers it: call it typed and drop the row, or mark it resolving";
    }
    EXPECT_EQ(inSources, listed);
    EXPECT_TRUE(strayInvokes.isEmpty())
        << "call by name outside the panel access: " << strayInvokes.join(' ').toStdString();
}

// A built object of its own class, without any operation the calls ask for.
class Bare : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void present(int) {}
};

TEST(NamedCalls, AMissingOperationIsNamedInOneWarningAndAnOfferedOneIsFound) {
    LogCapture log;
    Bare bare;
    const QString warning = QStringLiteral("Bare has no absentOperation()");
    EXPECT_FALSE(veskpanels::offers(&bare, "absentOperation()"));
    EXPECT_FALSE(veskpanels::offers(&bare, "absentOperation()"));
    EXPECT_EQ(log.count(warning), 1);
    EXPECT_EQ(log.messages(LOG_LEVEL_WARNING).filter(warning).size(), 1);
    // A view not built is no fault: nothing to warn about.
    EXPECT_FALSE(veskpanels::offers(nullptr, "absentOperation()"));
    EXPECT_EQ(log.count(QStringLiteral("has no")), 1);

    EXPECT_TRUE(veskpanels::offers(&bare, "present(int)"));
}

} // namespace

#include "namedcalls_test.moc"
