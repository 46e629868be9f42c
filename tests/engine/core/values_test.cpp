/*
 * Pins down the edge cases of the basic value types: number and date texts, rotations, rounding,
 * random ranges, ordered containers and the log. Most checks compare with literal results, the
 * others go there and back, from text to value to text or from angles to rotation to angles.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/core/random.h"

namespace cr {

TEST(Format, FillsPlaceholders) {
    // An index without an argument gives nothing, doubled braces give one, and braces that hold no
    // index stay as they are.
    EXPECT_EQ(Format("{1} {0}{2}|{{0}} {x} {", "a", std::string("b")), "b a|{0} {x} {");
    EXPECT_EQ(Format("[{0}{1}]", std::optional<int>(), static_cast<const char*>(nullptr)), "[]");
    // The sum 0.1 + 0.2 is slightly more than 0.3 as a double, but the surplus is not shown, and
    // neither is the sign of a negative zero.
    EXPECT_EQ(Format("{0} {1} {2} {3}", 0.1 + 0.2, 0.1f * 3, 1e15, -0.0), "0.3 0.3 1E+15 0");
    EXPECT_EQ(Format("{0:f2} {1}", 7, Duration::FromMinutes(90)), "7.00 01:30:00");
}

TEST(Format, RoundsTheDigitsThatAReaderSees) {
    // Halves round away from zero, by the decimal digits and not the binary value: 1.005 is stored
    // slightly below that and still gives 1.01. A result of zero loses its minus, and 999.996
    // carries into a new digit.
    const std::tuple<double, const char*, const char*> cases[] = {
        {2.5, "F0", "3"},
        {1.005, "F2", "1.01"},
        {-0.004, "F2", "0.00"},
        {999.996, "F2", "1000.00"},
        {-0.05, "F1", "-0.1"},
        {1.5, "0.##", "1.5"},
        {1.999, "0.##", "2"},
        {7, "00", "07"},
        {1e17, "F0", "100000000000000000"},
        {7, "D3", "007"},
        {1234567, "N0", "1,234,567"},
        {INFINITY, "F0", "Infinity"},
    };
    for (const auto& [value, format, shown] : cases) {
        EXPECT_EQ(FormatNumber(value, format), shown);
    }
}

TEST(DateTime, TextsReadBackAsTheyWereWritten) {
    // The texts have no zone, a Z or an offset, and that form must come back unchanged. Fractions
    // go down to seven digits, units of 100 ns.
    for (const char* text : {"0001-01-01T00:00:00", "2032-02-29T13:20:05.25Z", "2031-05-04T01:00:00-03:30",
                             "9999-12-31T23:59:59.9999999"}) {
        EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
    }
    // The last text is the longest duration that a signed 64-bit count of 100 ns units can hold.
    for (const char* text : {"00:00:00", "-1.02:03:04.5000000", "10675199.02:48:05.4775807"}) {
        EXPECT_EQ(Duration::Parse(text).value().ToString(), text);
    }
    for (const char* text :
         {"", "2031-02-29", "2031-257-01", "2031-01-01T24:00", "2031-01-01T10:00Zx", "1.", "00:61:00"}) {
        // Both parsers must refuse every text. A month of 257 would pass as 1 if it were narrowed
        // to a byte before the check.
        EXPECT_FALSE(DateTime::Parse(text) || Duration::Parse(text)) << text;
    }
}

TEST(DateTime, KnowsTheCalendarAndSaturates) {
    const DateTime local = DateTime::Parse("2031-05-04T01:00+02:00").value();
    // The weekday goes by the local date: in universal time it is still Saturday.
    EXPECT_EQ(local.DayOfWeek(), Weekday::Sunday);
    EXPECT_EQ(local.ToUniversalTime().ToString(), "2031-05-03T23:00:00Z");
    EXPECT_EQ(local.Date().AddDays(28).ToString(), "2031-06-01T00:00:00+02:00");
    EXPECT_EQ(local.AddSeconds(INFINITY), DateTime::Max());
    EXPECT_EQ(local - Duration::Max(), DateTime::Min());
}

TEST(Math, RotationsAreLeftHandedAndInvertible) {
    EXPECT_LT(glm::distance(Euler(0, 90, 0) * WorldForward, WorldRight), 1e-5f);
    EXPECT_LT(glm::distance(Euler(90, 0, 0) * WorldForward, -WorldUp), 1e-5f);
    // Angles come back in the range from 0 up to 360, so 300 does not return as -60. At a pitch of
    // 90, yaw and roll turn about the same axis, and the roll is then reported as 0.
    for (const Vec3 angles : {Vec3(30, 200, 10), Vec3(300, 45, 270), Vec3(90, 40, 0)}) {
        const Quat rotation = Euler(angles);
        EXPECT_LT(glm::distance(EulerAngles(rotation), angles), 0.01f);
        EXPECT_LT(AngleBetween(LookRotation(rotation * WorldForward, rotation * WorldUp), rotation), 0.01f);
    }
}

TEST(Math, WholeNumbersRoundToEvenAndSaturate) {
    // Ties go to the even neighbour, unlike in FormatNumber. NaN becomes 0, and values out of
    // range stop at the limit.
    EXPECT_THAT((std::array{RoundToInt(0.5), RoundToInt(1.5), RoundToInt(-2.5), RoundToInt(NAN), FloorToInt(-1e30)}),
                testing::ElementsAre(0, 2, -2, 0, INT32_MIN));
    // 2^63 is one more than the largest int64_t.
    EXPECT_EQ(SaturatingCast<int64_t>(0x1p63), INT64_MAX);
}

TEST(Math, RaysAndColours) {
    // Given as centre and size: the box spans 4 to 6 along z and -1 to 1 in x, so the ray from x =
    // 2 passes it by.
    const Bounds box{{0, 0, 5}, {2, 2, 2}};
    EXPECT_EQ(box.Raycast({{0, 0, 0}, WorldForward}), 4);
    EXPECT_FALSE(box.Raycast({{2, 0, 0}, WorldForward}));
    EXPECT_FALSE(box.Raycast({{0, 0, 0}, -WorldForward}));
    EXPECT_EQ(Plane().Raycast({{1, 3, 1}, -WorldUp}), 3);
    EXPECT_EQ(Color::Parse("#d9773b").value().ToHex(), "#D9773B");
    EXPECT_EQ(Color::Parse("#171A2B80").value().ToHex(), "#171A2B80");
    EXPECT_FALSE(Color::Parse("#12345G"));
}

TEST(Random, ASeedReplaysAndRangesAreHalfOpen) {
    Random first(7);
    Random second(7);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) {
        const int value = first.Range(-1, 2);
        EXPECT_EQ(value, second.Range(-1, 2));
        seen.insert(value);
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    // An empty range gives its lower bound.
    EXPECT_EQ(first.Range(4, 4), 4);
}

TEST(OrderedMap, KeepsTheOrderOfInsertionAndCopiesApart) {
    OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
    // Assigning to a key keeps its place, while erasing and adding it again moves it to the end.
    map["c"] = 9;
    map.erase("a");
    map["a"] = 4;
    OrderedMap<std::string, int> copy = map;
    copy.at("b") = 0;
    copy.erase("c");
    EXPECT_THAT(map.Keys(), testing::ElementsAre("c", "b", "a"));
    EXPECT_THAT(map.Values(), testing::ElementsAre(9, 3, 4));
    EXPECT_THAT(copy.Values(), testing::ElementsAre(0, 4));
    EXPECT_THAT((OrderedSet<int>{3, 1, 3, 2}).Keys(), testing::ElementsAre(3, 1, 2));
}

TEST(Log, AListenerMayLogAndOnlyErrorsHaveATrace) {
    std::vector<LogEntry> entries;
    {
        const LogListener listener(
            [&](const LogEntry& entry) {
                entries.push_back(entry);
                // Logging from within the listener must not call it again, or this would never
                // end; hence two entries, not more.
                Log::Error("from the listener");
            },
            LogListener::Printing::Muted);
        Log::Warning("low");
        Log::Error("broken");
    }
    // The listener went out of scope above and no longer receives anything.
    Log::Info("unheard");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_TRUE(entries[0].Trace.empty());
    EXPECT_FALSE(entries[1].Trace.empty());
}

}  // namespace cr
