/*
 * Checks the texts that the formatters make of amounts, times, prices and effects, with tables of
 * inputs and expected outputs where there are many cases. The formatters are called as plain
 * static functions, so no engine is started and the order of the tests does not matter.
 */
#include <gtest/gtest.h>

#include "app/formatters/business_formatter.h"
#include "app/formatters/currency_formatter.h"
#include "app/formatters/effects_formatter.h"
#include "app/formatters/price_formatter.h"
#include "app/formatters/time_formatter.h"
#include "engine/core/object.h"

namespace cr {
namespace {

TEST(FormattersTest, AmountsAreShortenedFromSixDigitsOn) {
    // Below 100000, and for negative amounts of any size here, the fraction is cut off and nothing
    // is shortened. From there on the amount is divided by its unit and rounded, halves going up:
    // 123500 gives 124K. The unit is chosen before the rounding, so 999500 gives 1000K and not 1M.
    // After T come the doubled letters from aa at 1e15 to zz at 1e90, and from 1e93 on the
    // exponent form takes over.
    const std::pair<double, std::string> cases[] = {{0.7, "0"},
                                                    {NAN, "0"},
                                                    {-1234.9, "-1234"},
                                                    {-5e6, "-5000000"},
                                                    {99999.99, "99999"},
                                                    {1e5, "100K"},
                                                    {123500, "124K"},
                                                    {999499, "999K"},
                                                    {999500, "1000K"},
                                                    {1e6, "1M"},
                                                    {2.5e6, "3M"},
                                                    {1e9, "1B"},
                                                    {1.5e12, "2T"},
                                                    {1e15, "1aa"},
                                                    {2.5e17, "250aa"},
                                                    {1e18, "1bb"},
                                                    {9.99e92, "999zz"},
                                                    {2e93, "2.00E+093"},
                                                    {9.996e99, "1.00E+100"},
                                                    {1.235e100, "1.24E+100"},
                                                    {INFINITY, "Infinity"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(CurrencyFormatter::ToShortCurrency(value), text);
    }
}

TEST(FormattersTest, TimersStartAtTheirLargestUnit) {
    // Zero units after the largest one are kept, as in 1h 0m 00s, and from a day on the rest is a
    // clock: 93784 is 86400 + 2 * 3600 + 3 * 60 + 4. A negative time shows neither its sign nor
    // its minutes.
    const std::pair<float, std::string> cases[] = {{0, "00s"},          {-65, "05s"},        {59.9996f, "1m 00s"},
                                                   {3600, "1h 0m 00s"}, {3725, "1h 2m 05s"}, {93784, "1d 02:03:04"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(TimeFormatter::ToShortTime(seconds), text);
    }
    // The whole minute is dropped and the hundredths are cut, not rounded: 65.257 gives 05.25. In
    // the same way ToFloatMinutes drops the hour from 3725 seconds.
    EXPECT_EQ(TimeFormatter::ToFloatSeconds(65.257f), "05.25");
    EXPECT_EQ(TimeFormatter::ToFloatMinutes(3725), "02:05");
    EXPECT_THROW(TimeFormatter::ToShortTime(NAN), Error);
}

TEST(FormattersTest, OnlyThePartThatMattersIsColoured) {
    // Having exactly the price is enough, so 5 of 5 is green.
    EXPECT_EQ(PriceFormatter::BuildPrice(5, 5), "<color=#3DC33B>5</color>/5");
    EXPECT_EQ(PriceFormatter::BuildPrice(5, 2e6), "<color=#BA4343>5</color>/2M");
    EXPECT_EQ(BusinessFormatter::AppendBusinessPostfix("Bar", "II"), "Bar <color=#FFBF1C>II</color>");
    EXPECT_EQ(BusinessFormatter::AppendBusinessPostfix("Bar", ""), "Bar");
    // In doubles the product lies just below 14.5, yet it must show as 15. The alpha of the colour
    // does not reach the tag.
    EXPECT_EQ(EffectsFormatter::ToEffectPercentString(0.145 * 100, {0, 1, 0, 0.5f}, "+"),
              "<color=#00FF00>+15%</color>");
}

}  // namespace
}  // namespace cr
