/*
 * Turns the picture quality into its numeric element and back, and refuses values outside the five
 * levels.
 */
#include "config/picturequality.h"

#include "config/xmlrecord.h"
#include "runtime/convert.h"

namespace {
const char kPictureQualityElement[] = "picture_quality";
}

XMLItem PictureQuality::asXmlItem(int quality) {
    return XMLRecord::numberElement(kPictureQualityElement, quality);
}

bool PictureQuality::load(const XMLItem& item, int& quality) {
    if (!XMLRecord::isNamed(item, kPictureQualityElement))
        return false;
    const int read = Convert::str2int(item.value);
    // Compared unsigned, so negative values are refused with the too large ones.
    if (static_cast<unsigned>(read) > static_cast<unsigned>(COLOR_FULL))
        return false;
    quality = read;
    return true;
}
