#pragma once

#include <QFileInfo>
#include <QObject>

// Start parameters from the parameters file beside the program.
class AutoJoinInfoFromXMLFile : public QObject {
    Q_OBJECT
public:
    explicit AutoJoinInfoFromXMLFile(QObject* parent = nullptr) : QObject(parent) {}

    // The parameters file: the first "*.xml" file of the executable's folder whose name without
    // its last extension is "parameters"; empty when there is none.
    QFileInfo checkAutoJoinInfoFromXML();
};
