#pragma once

#include <QLatin1String>

// The forms' widgets are found by their object names (tests, style sheets): each is made with it.
template <typename T> T* named(T* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A new child of that kind and name.
template <typename T, typename Parent> T* namedChild(Parent* parent, const char* name) {
    return named(new T(parent), name);
}
