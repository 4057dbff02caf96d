/*
 * Checks that suggestions are the stored strings containing the typed text, in the order they were
 * given, and that the second argument decides whether letter case counts.
 */
#include "loc/AutoComplete.h"

#include <gtest/gtest.h>

namespace doorsworth {
namespace {

TEST(AutoCompleteTest, SuggestsContainingStringsInOrder) {
    const AutoComplete complete({"YesButton", "NoButton", "QuitQuestion", "yesterday"});
    using List = std::vector<std::string>;
    EXPECT_EQ(complete.GetSuggestions("Button", true), (List{"YesButton", "NoButton"}));
    // The capital Y keeps YesButton out here.
    EXPECT_EQ(complete.GetSuggestions("yes", true), (List{"yesterday"}));
    EXPECT_EQ(complete.GetSuggestions("YES", false), (List{"YesButton", "yesterday"}));
    EXPECT_EQ(complete.GetSuggestions("", true).size(), 4u);
    EXPECT_TRUE(complete.GetSuggestions("zzz", false).empty());
}

} // namespace
} // namespace doorsworth
