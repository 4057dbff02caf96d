/*
 * Checks which font files a text tries, and in what order, as language, chains and folder change.
 * The settings are static and shared, so both tests reset them before and after.
 */
#include "engine/ui/Fonts.h"

#include <gtest/gtest.h>

namespace engine {

TEST(FontsTest, ChainFollowsTheLanguageWithTheTextsOwnFontFirst) {
    Fonts::Reset();
    Fonts::SetFolder("/fonts");
    // Nothing set: every font of the folder (none here).
    EXPECT_TRUE(Fonts::Chain().empty());
    Fonts::SetDefaultChain({"Latin.ttf", "CJK.otf"});
    Fonts::SetChain("zh", {"CJK.otf", "Latin.ttf"});
    // The number only has to differ after a change; how it moves is left open.
    const auto before = Fonts::Generation();
    Fonts::SetLanguage("zh");
    EXPECT_NE(Fonts::Generation(), before);
    EXPECT_EQ(Fonts::Chain(), (std::vector<std::string>{"/fonts/CJK.otf", "/fonts/Latin.ttf"}));
    Fonts::SetLanguage("fr"); // no chain of its own
    // An absolute path is kept as given; the default chain follows, with the folder put before
    // each name.
    EXPECT_EQ(Fonts::Chain("/abs/Title.ttf"),
              (std::vector<std::string>{"/abs/Title.ttf", "/fonts/Latin.ttf", "/fonts/CJK.otf"}));
    Fonts::Reset();
}

TEST(FontsTest, WithoutChainsTheAssetsFontsAreUsedInNameOrder) {
    Fonts::Reset();
    const auto chain = Fonts::Chain();
    ASSERT_GE(chain.size(), 2u);
    EXPECT_NE(chain[0].find("NotoSans-Regular.ttf"), std::string::npos);
    Fonts::Reset();
}

} // namespace engine
