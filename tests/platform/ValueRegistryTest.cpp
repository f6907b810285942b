/*
 * Exposes variables, tables and a computed value under names, then reads and writes them as text.
 * Get returns an optional string, empty when the name or index leads nowhere, and Set returns
 * whether the text was accepted. After writing, the tests look at the C++ variables themselves, so
 * a refusal must also have left the old value in place.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ValueRegistry.hpp"

using platform::ValueRegistry;

namespace {

// The registry is process-wide: every name here starts with "ValueTest." so nothing else is touched.
TEST(ValueRegistryTest, VariablesReadAndWriteByName) {
    // Static because the registry keeps its entries after this test returns; they would otherwise
    // refer to variables that no longer exist.
    static int coins = 5;
    static float speed = 0.5f;
    static bool open = false;
    static long long big = 0;
    static std::string title = "Farm";
    static int locked = 3;
    ValueRegistry::ExposeVariable("ValueTest.coins", coins, true);
    ValueRegistry::ExposeVariable("ValueTest.speed", speed, true);
    ValueRegistry::ExposeVariable("ValueTest.open", open, true);
    ValueRegistry::ExposeVariable("ValueTest.big", big, true);
    ValueRegistry::ExposeVariable("ValueTest.title", title, true);
    // Leaving out the last argument makes the entry read-only, so the "4" below is refused
    // although it is a valid int.
    ValueRegistry::ExposeVariable("ValueTest.locked", locked);

    EXPECT_EQ(ValueRegistry::Get("ValueTest.coins"), "5");
    EXPECT_EQ(ValueRegistry::Get("ValueTest.speed"), "0.5");
    EXPECT_EQ(ValueRegistry::Get("ValueTest.open"), "false");
    EXPECT_EQ(ValueRegistry::Get("ValueTest.title"), "Farm");
    EXPECT_EQ(ValueRegistry::Get("ValueTest.nothing"), std::nullopt);

    struct Case {
        const char* name;
        const char* value;
        bool accepted;
    };
    // The rows run in order on the same variables. Coins becomes -12 first, and the four refusals
    // after it must not disturb that. 99999999999 does not fit an int and 1e39 is beyond the
    // largest float, while 9000000000 is accepted because its variable is a long long.
    const Case cases[] = {
        {"ValueTest.coins", "-12", true},          {"ValueTest.coins", "12x", false},     {"ValueTest.coins", "", false},
        {"ValueTest.coins", "99999999999", false}, {"ValueTest.coins", "1.5", false},     {"ValueTest.speed", "2.25", true},
        {"ValueTest.speed", "fast", false},        {"ValueTest.open", "true", true},      {"ValueTest.open", "yes", false},
        {"ValueTest.big", "9000000000", true},     {"ValueTest.title", "Big Farm", true}, {"ValueTest.locked", "4", false},
        {"ValueTest.nothing", "1", false},         {"ValueTest.speed", "nan", false},     {"ValueTest.speed", "inf", false},
        {"ValueTest.speed", "-inf", false},        {"ValueTest.speed", "1e39", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ValueRegistry::Set(c.name, c.value), c.accepted) << c.name << " = " << c.value;
    EXPECT_EQ(coins, -12);
    EXPECT_FLOAT_EQ(speed, 2.25f);
    EXPECT_TRUE(open);
    EXPECT_EQ(big, 9000000000LL);
    EXPECT_EQ(title, "Big Farm");
    EXPECT_EQ(locked, 3);
    EXPECT_EQ(ValueRegistry::Get("ValueTest.big"), "9000000000");
}

TEST(ValueRegistryTest, IndexedNamesReachIntoTables) {
    static std::vector<int> stock = {10, 20, 30, 40};
    static std::vector<float> timeLeft = {1.5f, 2.5f, 0, 0, 0, 0, 7.25f};
    // Negative indexes are refused before the cast to an unsigned type. An index equal to the size
    // is out as well: 4 for the four stock entries.
    auto within = [](int index, size_t size) { return index >= 0 && static_cast<size_t>(index) < size; };
    // The lambdas capture only the range check; the static tables are reachable without capture
    // and live as long as the entries do.
    ValueRegistry::ExposeIndexed(
        "ValueTest.stock",
        [within](int i) -> std::optional<std::string> {
            if (!within(i, stock.size())) return std::nullopt;
            return std::to_string(stock[static_cast<size_t>(i)]);
        },
        [within](int i, const std::string& text) {
            // The range check must come first: the right side indexes the vector, and Parse writes
            // straight into that element.
            return within(i, stock.size()) && ValueRegistry::Parse(text, stock[static_cast<size_t>(i)]);
        });
    // "Machine[6].timeLeft": the index sits inside the name.
    ValueRegistry::ExposeIndexed("ValueTest.Machine.timeLeft", [within](int i) -> std::optional<std::string> {
        if (!within(i, timeLeft.size())) return std::nullopt;
        return ValueRegistry::Format(timeLeft[static_cast<size_t>(i)]);
    });

    struct Case {
        const char* name;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"ValueTest.stock[0]", "10"},
        {"ValueTest.stock[3]", "40"},
        {"ValueTest.stock[4]", std::nullopt},
        {"ValueTest.stock[-1]", std::nullopt},
        {"ValueTest.stock[x]", std::nullopt},
        {"ValueTest.stock[]", std::nullopt},
        {"ValueTest.stock[1", std::nullopt},
        {"ValueTest.stock", std::nullopt},
        {"ValueTest.other[1]", std::nullopt},
        {"ValueTest.Machine[6].timeLeft", "7.25"},
        {"ValueTest.Machine[1].timeLeft", "2.5"},
        {"ValueTest.Machine[7].timeLeft", std::nullopt},
        {"ValueTest.Machine[1].other", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ValueRegistry::Get(c.name), c.expected) << c.name;

    EXPECT_TRUE(ValueRegistry::Set("ValueTest.stock[2]", "33"));
    EXPECT_EQ(stock[2], 33);
    EXPECT_FALSE(ValueRegistry::Set("ValueTest.stock[9]", "1"));
    EXPECT_FALSE(ValueRegistry::Set("ValueTest.stock[1]", "many"));
    EXPECT_FALSE(ValueRegistry::Set("ValueTest.Machine[1].timeLeft", "3"));  // read-only
    // Only the accepted write to index 2 may show; neither the index out of range nor the
    // unreadable text changed an element.
    EXPECT_EQ(stock, (std::vector<int>{10, 20, 33, 40}));
}

// Both entries could answer for cells[2], and the exact name is preferred. No exact entry exists
// for cells[3], so it falls through to the indexed one with i = 3.
TEST(ValueRegistryTest, APlainNameWinsOverAnIndexedReading) {
    ValueRegistry::ExposeIndexed("ValueTest.cells", [](int i) -> std::optional<std::string> { return "indexed " + std::to_string(i); });
    ValueRegistry::Expose("ValueTest.cells[2]", [] { return std::string("plain"); });
    EXPECT_EQ(ValueRegistry::Get("ValueTest.cells[2]"), "plain");
    EXPECT_EQ(ValueRegistry::Get("ValueTest.cells[3]"), "indexed 3");
}

}  // namespace
