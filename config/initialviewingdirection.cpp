#include "config/initialviewingdirection.h"

#include "config/xmlrecord.h"
#include "runtime/convert.h"

namespace {
const char kElement[] = "initial_viewing_direction";
}

XMLItem InitialViewingDirection::asXmlItem(int direction) {
    return XMLRecord::numberElement(kElement, direction);
}

bool InitialViewingDirection::load(const XMLItem& item, int& direction) {
    if (!XMLRecord::isNamed(item, kElement))
        return false;
    direction = Convert::str2int(item.value);
    return true;
}
