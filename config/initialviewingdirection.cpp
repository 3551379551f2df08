/*
 * Turns a viewing direction into its numeric element and back; on reading, only the element name
 * is checked.
 */
#include "config/initialviewingdirection.h"

#include "config/xmlrecord.h"
#include "runtime/convert.h"

namespace {
const char kInitialViewingDirectionElement[] = "initial_viewing_direction";
}

XMLItem InitialViewingDirection::asXmlItem(int direction) {
    return XMLRecord::numberElement(kInitialViewingDirectionElement, direction);
}

bool InitialViewingDirection::load(const XMLItem& item, int& direction) {
    if (!XMLRecord::isNamed(item, kInitialViewingDirectionElement))
        return false;
    direction = Convert::str2int(item.value);
    return true;
}
