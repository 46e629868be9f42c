/*
 * Binds the tag as a field that the data must supply.
 */
#include "ui/scene/tag_component.h"

#include "ui/widgets/tag.h"

namespace cr {

DESCRIBE(TagComponent) {
    FIELD(Tag).Required();
}

}  // namespace cr
