#include "engine/platform/Platform.h"
#include "engine/platform/Log.h"
#include "engine/platform/SystemLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>

using engine::Platform;
using engine::PlatformId;
using engine::SystemLanguage;

namespace {

TEST(PlatformTest, OverrideBeatsEnvironmentWhichBeatsStandalone) {
    Platform::SetOverride(std::nullopt);
    unsetenv("DOORSWORTH_PLATFORM");
    EXPECT_EQ(Platform::Current(), PlatformId::Standalone);
    setenv("DOORSWORTH_PLATFORM", "tvOS", 1);
    EXPECT_EQ(Platform::Current(), PlatformId::TvOS);
    Platform::SetOverride(PlatformId::Android);
    EXPECT_EQ(Platform::Current(), PlatformId::Android);
    Platform::SetOverride(std::nullopt);
    engine::Log::SetEchoToStderr(false);
    setenv("DOORSWORTH_PLATFORM", "Amiga", 1);
    EXPECT_EQ(Platform::Current(), PlatformId::Standalone);
    engine::Log::SetEchoToStderr(true);
    unsetenv("DOORSWORTH_PLATFORM");
    for (PlatformId id :
         {PlatformId::Android, PlatformId::IPhone, PlatformId::TvOS, PlatformId::Standalone}) {
        EXPECT_EQ(Platform::Parse(Platform::Name(id)), id);
    }
}

TEST(PlatformTest, DataFolderFollowsXdgAndIsCreatedWhenAskedFor) {
    auto base = std::filesystem::temp_directory_path() / "doorsworth-xdg-test";
    std::filesystem::remove_all(base);
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    std::string saved = oldXdg != nullptr ? oldXdg : "";
    const char* oldHome = std::getenv("HOME");
    std::string savedHome = oldHome != nullptr ? oldHome : "";
    setenv("XDG_DATA_HOME", base.c_str(), 1);
    Platform::SetDataFolderOverride(std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(base / "doorsworth"));
    EXPECT_EQ(Platform::DataFolder(), base / "doorsworth");
    EXPECT_TRUE(std::filesystem::is_directory(base / "doorsworth"));
    // A relative XDG_DATA_HOME is ignored, as the XDG rules ask.
    setenv("XDG_DATA_HOME", "relative/path", 1);
    setenv("HOME", base.c_str(), 1);
    EXPECT_EQ(Platform::DataFolder(), base / ".local" / "share" / "doorsworth");
    if (oldHome != nullptr) {
        setenv("HOME", savedHome.c_str(), 1);
    }
    if (oldXdg != nullptr) {
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    std::filesystem::remove_all(base);
}

TEST(SystemLanguageTest, LocaleVariablesAndProviders) {
    SystemLanguage::SetProvider({});
    setenv("LANGUAGE", "pt_BR:fr", 1);
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "de_DE.UTF-8@euro", 1);
    EXPECT_EQ(SystemLanguage::PreferredLocales(),
              (std::vector<std::string>{"pt_BR", "fr", "de_DE"}));
    unsetenv("LANGUAGE");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "C.UTF-8", 1);
    unsetenv("LC_ALL");
    EXPECT_TRUE(SystemLanguage::PreferredLocales().empty());
    SystemLanguage::SetProvider([] { return std::vector<std::string>{"zh_TW"}; });
    EXPECT_EQ(SystemLanguage::PreferredLocales(), (std::vector<std::string>{"zh_TW"}));
    SystemLanguage::SetProvider({});
    EXPECT_EQ(SystemLanguage::Normalise("zh-CN"), "zh_CN");
}

} // namespace
