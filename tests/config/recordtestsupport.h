#pragma once

#include "runtime/xmlitem.h"

#include <gtest/gtest.h>
#include <string>

// The element tree of an XML text written by a test.
inline XMLItem parsed(const char* text) {
    XMLItem item;
    EXPECT_TRUE(item.parse(text)) << text;
    return item;
}

// The one-line form, whatever spacing a text was written with: leaf children as attributes.
inline std::string compact(const XMLItem& item) {
    return item.generate(-1, true).c_str();
}
