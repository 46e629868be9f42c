#pragma once

#include <string>
#include <string_view>

namespace cr {

// What the player has over what is needed, "120/500", with the first amount coloured.
class PriceFormatter {
public:
    static constexpr std::string_view PriceEnoughColor = "3DC33B";
    static constexpr std::string_view PriceNotEnoughColor = "BA4343";

    // Green when it is enough, else red.
    static std::string BuildPrice(double current, double target);

    static std::string BuildPrice(std::string_view color, double current, double target);
    static std::string BuildPriceEnoughCurrency(double current, double target);
    static std::string BuildPriceNotEnoughCurrency(double current, double target);
};

}  // namespace cr
