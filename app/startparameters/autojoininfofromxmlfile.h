#pragma once

#include "app/startparameters/autojoininfo.h"

#include <QFileInfo>

// Start parameters from the parameters file beside the program: root "parameters" with "ver"
// "1.0", and the first "session" element with a "cr" attribute and a non-empty "sid" child.
// Values are plain or in the hexadecimal form, never Base64.
class AutoJoinInfoFromXMLFile : public AutoJoinInfo {
    Q_OBJECT
public:
    // The largest parameters file read, and the deepest nesting of its elements.
    static constexpr qint64 MAX_FILE_BYTES = 1024 * 1024;
    static constexpr int MAX_DEPTH = 64;

    explicit AutoJoinInfoFromXMLFile(QObject* parent = nullptr) : AutoJoinInfo(parent) {}
    // The file is looked for in `folder` instead of the executable's.
    AutoJoinInfoFromXMLFile(const QString& folder, QObject* parent)
        : AutoJoinInfo(parent), folder(folder) {}

    bool check() override;
    bool detectObfuscatedMode() override { return false; }

    // The parameters file: the first "*.xml" file of the executable's folder whose name without
    // its last extension is "parameters"; empty when there is none.
    QFileInfo checkAutoJoinInfoFromXML();
    // Reads the file into the map; true when a "session" element with "cr" was found.
    bool checkXML(QFileInfo file);
    // The same over the file's bytes, for callers that hold them already.
    bool checkXMLContent(const QByteArray& content);

protected:
    bool valuesNeedDecoding() const override { return true; }

private:
    QString folder;
};
