/*
 * Checks how the platform, the data folder and the preferred locales are chosen from overrides,
 * environment variables and a provider function. Each test changes one source and asks again, so
 * the answers must follow the current settings rather than a first result. ScopedEnv puts the
 * variables back afterwards, while overrides and providers are cleared by hand.
 */
#include "engine/platform/Platform.h"
#include "engine/context/EngineContext.h"
#include "engine/platform/Log.h"
#include "engine/platform/SystemLanguage.h"
#include "support/ScopedEnv.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <cstdlib>

using engine::Platform;
using engine::PlatformId;
using engine::SystemLanguage;

namespace {

TEST(PlatformTest, OverrideBeatsEnvironmentWhichBeatsStandalone) {
    engine::EngineContext::Scope context;
    // Starts with the variable unset, so a value from the machine cannot decide the first check.
    testenv::ScopedEnv platform("DOORSWORTH_PLATFORM", std::nullopt);
    EXPECT_EQ(Platform::Current(), PlatformId::Standalone);
    platform.Set("tvOS");
    EXPECT_EQ(Platform::Current(), PlatformId::TvOS);
    Platform::SetOverride(PlatformId::Android);
    EXPECT_EQ(Platform::Current(), PlatformId::Android);
    Platform::SetOverride(std::nullopt);
    engine::Log::SetEchoToStderr(false);
    // An unknown name falls back to Standalone.
    platform.Set("Amiga");
    EXPECT_EQ(Platform::Current(), PlatformId::Standalone);
    engine::Log::SetEchoToStderr(true);
    platform.Set(std::nullopt);
    for (PlatformId id :
         {PlatformId::Android, PlatformId::IPhone, PlatformId::TvOS, PlatformId::Standalone}) {
        EXPECT_EQ(Platform::Parse(Platform::Name(id)), id);
    }
}

TEST(PlatformTest, DataFolderFollowsXdgAndIsCreatedWhenAskedFor) {
    auto base = testenv::TempPath("doorsworth-xdg-test");
    std::filesystem::remove_all(base);
    testenv::ScopedEnv xdg("XDG_DATA_HOME", base.string());
    // Takes hold of HOME now so that the value set further down is undone at the end.
    testenv::ScopedEnv home("HOME");
    engine::EngineContext::Scope context;
    EXPECT_FALSE(std::filesystem::exists(base / "doorsworth"));
    // Asking for the folder is what creates it: it is absent before this call and a directory
    // after it.
    EXPECT_EQ(Platform::DataFolder(), base / "doorsworth");
    EXPECT_TRUE(std::filesystem::is_directory(base / "doorsworth"));
    // A relative XDG_DATA_HOME is ignored, as the XDG rules ask.
    xdg.Set("relative/path");
    home.Set(base.string());
    EXPECT_EQ(Platform::DataFolder(), base / ".local" / "share" / "doorsworth");
    std::filesystem::remove_all(base);
}

TEST(SystemLanguageTest, LocaleVariablesAndProviders) {
    SystemLanguage::SetProvider({});
    testenv::ScopedEnv language("LANGUAGE", "pt_BR:fr");
    testenv::ScopedEnv all("LC_ALL", "");
    testenv::ScopedEnv messages("LC_MESSAGES", "de_DE.UTF-8@euro");
    // LANGUAGE is a list split at colons and comes first. The entry from LC_MESSAGES follows, with
    // everything from the dot on removed.
    EXPECT_EQ(SystemLanguage::PreferredLocales(),
              (std::vector<std::string>{"pt_BR", "fr", "de_DE"}));
    language.Set(std::nullopt);
    messages.Set(std::nullopt);
    // The C locale names no language, so it adds nothing to the list.
    const testenv::ScopedEnv lang("LANG", "C.UTF-8");
    all.Set(std::nullopt);
    EXPECT_TRUE(SystemLanguage::PreferredLocales().empty());
    // A provider replaces the environment's answer. It is process-wide, hence the reset below.
    SystemLanguage::SetProvider([] { return std::vector<std::string>{"zh_TW"}; });
    EXPECT_EQ(SystemLanguage::PreferredLocales(), (std::vector<std::string>{"zh_TW"}));
    SystemLanguage::SetProvider({});
    EXPECT_EQ(SystemLanguage::Normalise("zh-CN"), "zh_CN");
}

} // namespace
