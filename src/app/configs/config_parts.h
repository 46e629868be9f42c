#pragma once

#include "app/configs/composite_config.h"
#include "app/configs/localized_text.h"

namespace cr {

class SceneObject;
class Sprite;

// The parts that know no feature. A feature declares its own in the same namespace.
namespace parts {

// Declares a part that differs from its base only in what it means. Its DESCRIBE block is empty.
#define CONFIG_PART(Part, BasePart) \
    class Part : public BasePart {  \
        REFLECTED(Part, BasePart)   \
    }

// A part that says something by being there.
class Flag : public Object, public ICompositeConfigPart {
    REFLECTED(Flag, Object)
};
CONFIG_PART(Bestseller, Flag);
CONFIG_PART(FirstFree, Flag);
CONFIG_PART(IsNeedUpdateOnNewLocation, Flag);
CONFIG_PART(Notification, Flag);

class Bool : public Object, public ICompositeConfigPart {
    REFLECTED(Bool, Object)

public:
    bool IsValue = false;
};

class Int : public Object, public ICompositeConfigPart {
    REFLECTED(Int, Object)

public:
    int Value = 0;
};
CONFIG_PART(IntValue, Int);
CONFIG_PART(MaxCount, Int);
CONFIG_PART(PriceInt, Int);
CONFIG_PART(Sale, Int);
CONFIG_PART(TimeUpdateHours, Int);

class Float : public Object, public ICompositeConfigPart {
    REFLECTED(Float, Object)

public:
    float Value = 0;
};
CONFIG_PART(PriceFloat, Float);

class Icon : public Object, public ICompositeConfigPart {
    REFLECTED(Icon, Object)

public:
    const Sprite* Value = nullptr;

    operator const Sprite*() const { return Value; }
};
CONFIG_PART(MainIcon, Icon);
CONFIG_PART(BigIcon, Icon);
CONFIG_PART(PackIcon, Icon);
CONFIG_PART(ChestIconOpen, Icon);
CONFIG_PART(ChestIconClose, Icon);
CONFIG_PART(RewardBackIcon, Icon);
CONFIG_PART(BusinessSmallIcon, Icon);
CONFIG_PART(HeroProffitIcon, Icon);
CONFIG_PART(WorkIcon, Icon);

CONFIG_PART(Name, LocalizedText);
CONFIG_PART(Description, LocalizedText);
CONFIG_PART(TimeNextIn, LocalizedText);
CONFIG_PART(SaleLocalize, LocalizedText);
CONFIG_PART(HeroProffitLocalize, LocalizedText);
CONFIG_PART(LimitLocalize, LocalizedText);

// A template.
class Model : public Object, public ICompositeConfigPart {
    REFLECTED(Model, Object)

public:
    Handle<SceneObject> Value;

    operator SceneObject*() const { return Value; }
};

}  // namespace parts

}  // namespace cr
