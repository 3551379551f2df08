#pragma once

#include "runtime/xmlitem.h"

// The colour depth of the shared picture, the presenter's reduction of every captured frame:
// 0 sixteen grey levels, 1 9-bit, 2 12-bit, 3 15-bit colour, 4 colour left as it is. Holds no data;
// it turns the value into its element "picture_quality" and back.
class PictureQuality {
public:
    static constexpr int GREY_16 = 0;
    static constexpr int COLOR_9_BIT = 1;
    static constexpr int COLOR_12_BIT = 2;
    static constexpr int COLOR_15_BIT = 3;
    static constexpr int COLOR_FULL = 4;

    static XMLItem asXmlItem(int quality);
    // Stores the element's value and returns true only for an element of exactly this name whose
    // value reads as 0 to 4; otherwise the value is left alone.
    static bool load(const XMLItem& item, int& quality);
};
