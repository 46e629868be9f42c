#pragma once

#include "engine/services/injected.h"
#include "meta/grades/i_extension.h"

namespace cr {

class IInvestorManager;

// A car effect, "AdditionalInvestorReward": one more investor's reward for the squad's mission. It reads as the
// reward that the investor would pay now.
class AdditionalInvestorRewardExtension : public Object, public IExtension {
    REFLECTED(AdditionalInvestorRewardExtension, Object)

public:
    // "Effects/AdditionalInvestorReward" with the amount in short form and the reward's icon; "-" while the investor
    // would pay nothing.
    void GetInfo(const InventoryItem* item, bool includeNextValue, std::string& text,
                 const Sprite*& icon) const override;

private:
    Injected<IInvestorManager> _investorManager;
};

}  // namespace cr
