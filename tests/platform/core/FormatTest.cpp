/*
 * Checks the text that Format() makes from a pattern and its arguments, which patterns it rejects,
 * and which strings IsWebUrl() accepts.
 */
#include "platform/core/Format.h"

#include "platform/core/Application.h"

#include <gtest/gtest.h>

namespace Platform {
namespace {

enum class Fruit { Apple, Pear = 7 };

TEST(FormatTest, FillsPlaces) {
    // 2.675 is stored slightly below its decimal value and must still round up to 2.68. A negative
    // number that rounds to zero loses its sign, an enum value without a name prints as its
    // number, and braces inside an argument are not filled in again.
    const std::pair<std::string, std::string> cases[] = {
        {Format("{1}:{0:D2} {{x}}", 5, "a"), "a:05 {x}"},
        {Format("{0:D2}", -5), "-05"},
        {Format("{0:N0} {1:N0}", 1234567, 999.5), "1,234,567 1,000"},
        {Format("{0:0.00} {1:0.00} {2:0.00}", 2.675, -0.125f, -0.001), "2.68 -0.13 0.00"},
        {Format("{0:0.##} {1} {2:F1}", 1.5, 0.1f, 3), "1.5 0.1 3.0"},
        {Format("{0} {1} {2}", true, Fruit::Pear, Fruit(3)), "True Pear 3"},
        {Format("{0}", "{1}"), "{1}"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
    // In turn: an index without an argument, a missing brace, an index that is no number, and an
    // unknown format.
    for (const char* broken : {"{1}", "{0", "{x}", "{0:Q}"})
        EXPECT_THROW(Format(broken, 1), std::invalid_argument) << broken;
}

TEST(WebUrlTest, OnlyHttpAndHttpsCount) {
    for (const char* good : {"http://a.example", "HTTPS://a.example/?q=1"})
        EXPECT_TRUE(IsWebUrl(good)) << good;
    // Besides other schemes, an empty host, a host that starts with a dash, and white space are
    // refused.
    for (const char* bad :
         {"", "https://", "file:///etc/passwd", "http:///x", "-https://a", "https://a b", "https://a\n"})
        EXPECT_FALSE(IsWebUrl(bad)) << bad;
}

} // namespace
} // namespace Platform
