// Feeds bytes to the four sources of start parameters: the first byte picks the source, the rest
// is a parameters file, an address, an argument list (split at line feeds) or a program path;
// the source is checked and extracted, and the log masks run over the same input.
#include "app/startparameters/autojoininfofromcmdline.h"
#include "app/startparameters/autojoininfofromfilename.h"
#include "app/startparameters/autojoininfofromuri.h"
#include "app/startparameters/autojoininfofromxmlfile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace {

void extract(AutoJoinInfo& source, bool checked) {
    AutoJoinInfoMap record;
    if (checked)
        source.extractAutoJoinInfoToMap(record);
    AutoJoinInfo::decodeParam(record.sn);
    AutoJoinInfo::decodeBase64(record.pw);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, static_cast<int>(size - 1));
    const QString text = QString::fromUtf8(bytes);
    const QString program = QStringLiteral("/opt/pandello/bin/pandello");
    switch (data[0] % 4) {
    case 0: {
        AutoJoinInfoFromXMLFile source;
        extract(source, source.checkXMLContent(bytes));
        break;
    }
    case 1: {
        AutoJoinInfoFromURI source({program, text});
        extract(source, source.check());
        AutoJoinInfoFromURI direct({program});
        extract(direct, direct.checkURI(text));
        AutoJoinInfo::maskedAddress(text);
        break;
    }
    case 2: {
        const QStringList arguments = QStringList{program} + text.split(QLatin1Char('\n'));
        AutoJoinInfoFromCmdLine commandLine(arguments);
        extract(commandLine, commandLine.check());
        AutoJoinInfoFromURI address(arguments);
        extract(address, address.check());
        AutoJoinInfo::maskedArguments(arguments);
        break;
    }
    default: {
        AutoJoinInfoFromFileName source(text);
        extract(source, source.check());
        break;
    }
    }
    return 0;
}
