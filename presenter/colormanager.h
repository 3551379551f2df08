#pragma once

#include <QObject>

// Gives each participant a colour of its own.
class ColorManager : public QObject {
    Q_OBJECT
public:
    explicit ColorManager(QObject* parent = nullptr) : QObject(parent) {}
};
