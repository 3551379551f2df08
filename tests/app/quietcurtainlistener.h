#pragma once

#include "ui/session/sharedscreen/curtainmanager.h"

// A curtain listener that is not shown and ignores every call; tests override what they watch.
class QuietCurtainListener : public CurtainManager::EventListener {
public:
    bool isVisible() override { return false; }
    void lockGUI() override {}
    void unlockGUI() override {}
    void onItemAdded(int, const QString&, const QString&, QIcon, bool) override {}
    void onItemRemoved(int) override {}
    void onItemChanged(int, const QString&, const QString&, const QIcon&) override {}
    void onItemStateChanged(int, bool) override {}
    void onListStateChanged(bool) override {}
    void onListCleared() override {}
    void onPreviewUpdated(VideoFrame*) override {}
    void onPropertiesUpdated() override {}
    void onColorChanged(int) override {}
};
