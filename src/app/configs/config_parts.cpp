/*
 * Describes the fields of the general config parts to the reflection system, so that content can
 * set them. The parts that hold a value describe it once, and their variants add no fields.
 */
#include "app/configs/config_parts.h"

#include "engine/canvas/graphics/sprite.h"
#include "engine/scene/scene_object.h"

namespace cr {

DESCRIBE(parts::Bool) {
    FIELD(IsValue);
}
DESCRIBE(parts::Int) {
    FIELD(Value);
}
DESCRIBE(parts::Float) {
    FIELD(Value);
}
DESCRIBE(parts::Icon) {
    // The one required field here: a number left out has a usable default, while an icon would be
    // left with a null sprite.
    FIELD(Value).Required();
}
DESCRIBE(parts::Model) {
    FIELD(Value);
}

// These classes declare no members of their own, so there is nothing to list.
DESCRIBE(parts::Flag) {}
DESCRIBE(parts::Bestseller) {}
DESCRIBE(parts::FirstFree) {}
DESCRIBE(parts::IsNeedUpdateOnNewLocation) {}
DESCRIBE(parts::Notification) {}
DESCRIBE(parts::IntValue) {}
DESCRIBE(parts::MaxCount) {}
DESCRIBE(parts::PriceInt) {}
DESCRIBE(parts::Sale) {}
DESCRIBE(parts::TimeUpdateHours) {}
DESCRIBE(parts::PriceFloat) {}
DESCRIBE(parts::MainIcon) {}
DESCRIBE(parts::BigIcon) {}
DESCRIBE(parts::PackIcon) {}
DESCRIBE(parts::ChestIconOpen) {}
DESCRIBE(parts::ChestIconClose) {}
DESCRIBE(parts::RewardBackIcon) {}
DESCRIBE(parts::BusinessSmallIcon) {}
DESCRIBE(parts::HeroProffitIcon) {}
DESCRIBE(parts::WorkIcon) {}
DESCRIBE(parts::Name) {}
DESCRIBE(parts::Description) {}
DESCRIBE(parts::TimeNextIn) {}
DESCRIBE(parts::SaleLocalize) {}
DESCRIBE(parts::HeroProffitLocalize) {}
DESCRIBE(parts::LimitLocalize) {}

}  // namespace cr
