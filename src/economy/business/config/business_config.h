#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "app/configs/composite_config.h"
#include "app/configs/unique_identifier.h"
#include "app/sheets/i_table_record.h"
#include "app/sheets/online_config_base.h"

namespace cr {

class LocationConfig;
class Sprite;

// A kind of building. Kinds are compared by identity: the business panel picks its home, hospital and defence
// sub-panels this way.
class BusinessTypeConfig : public Asset {
    REFLECTED(BusinessTypeConfig, Asset)

public:
    const Sprite* Icon = nullptr;
};

// The businesses of one group in display order, which the business panel steps through with its arrows.
class BusinessConfig;
class BusinessGroupConfig : public Asset {
    REFLECTED(BusinessGroupConfig, Asset)

public:
    std::vector<const BusinessConfig*> OrderedList;
};

// One typed piece of a business's data: its levels, parameters, income and so on. A business holds at most one part
// of each class. The parts are filled from the same sheet rows as their business.
class BusinessConfigPart : public Object, public ITableRecord {
    REFLECTED(BusinessConfigPart, Object)

public:
    void CompleteLoad() override {}
};

// What a business is: its identity in saves, its names, kind and group, the display parts that windows read, and
// the typed parts that its abilities read.
class BusinessConfig : public OnlineConfigBase {
    REFLECTED(BusinessConfig, OnlineConfigBase)

public:
    // The business's identity in its save keys, apart from the asset's Guid.
    UniqueIdentifier Id;
    const cr::LocationConfig* LocationConfig = nullptr;
    // Shown after the name; empty for most businesses.
    std::string Postfix;
    // The internal name that analytics get.
    std::string Name;
    // Keys below "Areas_Business/".
    std::string LocalizeName;
    std::string LocalizeFunction;
    const BusinessTypeConfig* Type = nullptr;
    const BusinessGroupConfig* Group = nullptr;
    std::vector<std::shared_ptr<BusinessConfigPart>> Parts;
    // MainIcon, BusinessSmallIcon, HeroProffitIcon, HeroProffitLocalize.
    CompositeConfig Configs;

    // The part of exactly class T: a subclass is not found under its base. GetPart throws when it is missing.
    template <class T>
    const T& GetPart() const {
        const T* part = TryGetPart<T>();
        Require(part != nullptr, "The business " + Id.Value + " has no part " + ClassName(typeid(T)));
        return *part;
    }
    template <class T>
    const T* TryGetPart() const {
        return static_cast<const T*>(FindPart(typeid(T)));
    }
    template <class T>
    bool TryGetPart(const T*& part) const {
        part = TryGetPart<T>();
        return part != nullptr;
    }

    // The name in the player's language; a postfix follows it, in gold when asked.
    std::string GetLocalizedName(bool coloredPostfix = true, const std::string& overrideLanguage = {}) const;
    // What the business produces or does.
    std::string GetLocalizeFunction(const std::string& overrideLanguage = {}) const;

    void Validate() const override;

private:
    const BusinessConfigPart* FindPart(const std::type_info& type) const;

    mutable std::unordered_map<std::type_index, const BusinessConfigPart*> _parts;
    mutable bool _isPartsBuilt = false;
};

}  // namespace cr
