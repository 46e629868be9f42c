#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/progressions/i_progression.h"
#include "app/sheets/i_table_record.h"
#include "economy/business/config/business_config.h"

namespace cr {

class CurrencyConfig;

// What a producing business earns and what one work cycle uses up.
class BusinessIncomeConfig : public BusinessConfigPart {
    REFLECTED(BusinessIncomeConfig, BusinessConfigPart)

public:
    // One input of a cycle: an amount of a currency by business level.
    class RequiredResource : public Object, public ITableRecord {
        REFLECTED(RequiredResource, Object)

    public:
        const CurrencyConfig* Resource = nullptr;
        std::shared_ptr<IProgression> Progression;

        // What a cycle on that business level uses up; 0 without a curve.
        double AmountAt(int level) const { return Progression ? Progression->GetValue(level) : 0; }
        bool operator==(const CurrencyConfig* currency) const { return Resource == currency; }

        void CompleteLoad() override {}
    };

    // Found by its Guid when the sheet is read.
    const CurrencyConfig* OutputResourceType = nullptr;
    // A key below "Areas_Business/".
    std::string WorkersName;
    // May be empty: the business then produces from nothing.
    std::vector<std::shared_ptr<RequiredResource>> RequiredResources;

    std::string GetLocalizedWorkerName() const;

    void CompleteLoad() override;

private:
    std::string _outputResourcesType;
};

}  // namespace cr
