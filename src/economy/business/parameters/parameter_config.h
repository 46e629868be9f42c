#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/progressions/i_progression.h"
#include "app/sheets/i_table_record.h"
#include "economy/business/config/business_config.h"

namespace cr {

class CurrencyConfig;
class ParameterTypeConfig;
class Sprite;

// One upgradable parameter of one business: its kind, its value by level, its price by business level and the highest
// level it may reach on each business level.
class ParameterConfig : public Object, public ITableRecord {
    REFLECTED(ParameterConfig, Object)

public:
    // The price on one business level. Without a progression the parameter cannot be raised there.
    struct ParameterConfigPrice {
        RECORD(ParameterConfigPrice)

        const CurrencyConfig* PriceResource = nullptr;
        std::shared_ptr<IProgression> PriceProgression;
    };

    const ParameterTypeConfig* Type = nullptr;
    std::string Name;
    std::string LocalizeNameKey;
    const Sprite* Icon = nullptr;
    // A key below "Parameters/".
    std::string Description;
    std::shared_ptr<IProgression> ValueProgression;
    // Entry i applies on business level i + 1; level 0 uses entry 0, and levels past the list use the last.
    std::vector<ParameterConfigPrice> ParameterConfigPrices;
    // Entry L is the highest parameter level allowed while the business is on level L.
    std::vector<int> Borders;

    std::string GetLocalizedName(const std::string& overrideLanguage = {}) const;
    std::string GetLocalizedDescription(const std::string& overrideLanguage = {}) const;

    // The price entry for a business level, clamped to the list; null when there is none.
    const ParameterConfigPrice* PriceFor(int businessLevel) const;
    // The border for a business level, clamped to the list.
    int BorderFor(int businessLevel) const;

    void CompleteLoad() override;

private:
    std::vector<const CurrencyConfig*> _priceResources;
    std::vector<std::shared_ptr<IProgression>> _priceProgressions;
};

// The parameters of a business.
class BusinessParameterConfig : public BusinessConfigPart {
    REFLECTED(BusinessParameterConfig, BusinessConfigPart)

public:
    std::vector<std::shared_ptr<ParameterConfig>> Parameters;
};

struct BusinessParameterExtensions {
    // Whether the parameter has a price with a progression on that business level.
    static bool IsUpgradable(const ParameterConfig& config, int businessLevel);
};

}  // namespace cr
