/*
 * Joins two amounts shortened by CurrencyFormatter into one rich-text string; the other methods
 * all end in the overload that takes a colour.
 */
#include "app/formatters/price_formatter.h"

#include "app/formatters/currency_formatter.h"
#include "engine/core/format.h"

namespace cr {

std::string PriceFormatter::BuildPrice(double current, double target) {
    // The full amounts are compared, not their short texts: 123400 of 123456 reads 123K/123K and
    // is still red. Equal amounts count as enough.
    return current >= target ? BuildPriceEnoughCurrency(current, target) : BuildPriceNotEnoughCurrency(current, target);
}

std::string PriceFormatter::BuildPrice(std::string_view color, double current, double target) {
    return Format("<color=#{0}>{1}</color>/{2}", color, CurrencyFormatter::ToShortCurrency(current),
                  CurrencyFormatter::ToShortCurrency(target));
}

std::string PriceFormatter::BuildPriceEnoughCurrency(double current, double target) {
    return BuildPrice(PriceEnoughColor, current, target);
}

std::string PriceFormatter::BuildPriceNotEnoughCurrency(double current, double target) {
    return BuildPrice(PriceNotEnoughColor, current, target);
}

}  // namespace cr
