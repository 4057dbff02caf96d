/*
 * Exercises the game's text table from parsing to lookup: a text source returns a file's contents
 * by path, ParseTable turns them into entries, and Get answers with the text or the tag itself.
 * MemorySource records requests, so reloads and fallbacks can be observed without a disk, and
 * LogCapture holds the log lines. The folder tests run the real sources against temporary files to
 * check name matching and the limits of the folder.
 */
#include "loc/Loc.h"
#include "loc/FolderTextSource.h"
#include "loc/ResourcesTextSource.h"

#include <engine/platform/Log.h>
#include <engine/platform/SystemLanguage.h>
#include <engine/resources/Resources.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace doorsworth {
namespace {

// Serves texts from memory and counts the loads.
class MemorySource : public LocTextSource {
public:
    std::optional<std::string> LoadText(const std::string& path) override {
        // Counted before the lookup, so a request for a missing path shows up too; the fallback
        // test relies on this.
        ++loads;
        requested.push_back(path);
        const auto found = files.find(path);
        if (found == files.end()) {
            return std::nullopt;
        }
        return found->second;
    }

    std::map<std::string, std::string> files;
    int loads = 0;
    std::vector<std::string> requested;
};

// Collects log lines while it lives and puts the previous sink back on destruction. The sink holds
// this, so the object must stay where it was built.
class LogCapture {
public:
    LogCapture() {
        previous = engine::Log::SetSink(
            [this](engine::LogChannel, std::string_view line) { lines.emplace_back(line); });
        engine::Log::SetEchoToStderr(false);
    }
    ~LogCapture() {
        engine::Log::SetSink(previous);
        engine::Log::SetEchoToStderr(true);
    }
    bool Contains(std::string_view needle) const {
        for (const auto& line : lines) {
            if (line.find(needle) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> lines;

private:
    engine::Log::Sink previous;
};

std::shared_ptr<MemorySource> TwoLanguages() {
    auto source = std::make_shared<MemorySource>();
    source->files["Data/Loc_en"] = "YesButton\tYes\nNoButton\tNo\n";
    source->files["Data/Loc_fr"] = "YesButton\tOui\nNoButton\tNon\n";
    return source;
}

TEST(LocTest, GameReaderKeepsOnlyTagTabTextLines) {
    LogCapture log;
    // Four of nine lines survive. A line needs exactly one tab and must not open as a comment, so
    // TwoTabs, NoTab and the blank line go, without a log entry. The empty text after Empty is
    // kept, and so are the spaces around Spaced and its text.
    const LocTable table = Loc::ParseTable("Greeting\tHello<br>world\r\n"
                                           "# comment\twith a tab\n"
                                           "// another\tcomment\n"
                                           "TwoTabs\tone\ttwo\n"
                                           "NoTab\n"
                                           "\n"
                                           "Empty\t\n"
                                           " Spaced \t keep me \n"
                                           "Last\tno newline");
    const std::vector<LocTable::Entry> expected = {
        {"Greeting", "Hello\nworld"},
        {"Empty", ""},
        {" Spaced ", " keep me "},
        {"Last", "no newline"},
    };
    EXPECT_EQ(table.Entries(), expected);
    EXPECT_TRUE(log.lines.empty());
}

TEST(LocTest, ADamagedFileIsReadWithReplacementMarksAndSaidOnce) {
    LogCapture log;
    const LocTable table = Loc::ParseTable("YesButton\tOui\n"
                                           "NoButton\tN\xFFn\n"
                                           "Later\xC3\tPlus tard\n"
                                           "Ok\tOK\n",
                                           "Data/Loc_fr");
    const std::vector<LocTable::Entry> expected = {
        {"YesButton", "Oui"},
        {"NoButton", "N\xEF\xBF\xBDn"},
        {"Later\xEF\xBF\xBD", "Plus tard"},
        {"Ok", "OK"},
    };
    EXPECT_EQ(table.Entries(), expected);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Contains("Data/Loc_fr is damaged: 2 lines"));
    EXPECT_TRUE(log.Contains("line 2"));
}

TEST(LocTest, ByteOrderMarkDoesNotHideTheFirstTag) {
    // Left in place, the mark would become part of the tag and a lookup of YesButton would miss.
    const LocTable table = Loc::ParseTable("\xEF\xBB\xBFYesButton\tYes\n");
    EXPECT_EQ(table.Entries(), (std::vector<LocTable::Entry>{{"YesButton", "Yes"}}));
}

TEST(LocTest, DuplicateTagKeepsTheFirstAndLogsTheSecond) {
    LogCapture log;
    const LocTable table = Loc::ParseTable("OK\tfirst\nOK\tsecond\n", "Data/Loc_en");
    ASSERT_EQ(table.Size(), 1u);
    EXPECT_EQ(*table.Find("OK"), "first");
    EXPECT_TRUE(log.Contains("\"OK\" stands twice in Data/Loc_en"));
}

TEST(LocTest, GetReturnsTextOrTheTagItself) {
    Loc loc(TwoLanguages(), Language::French);
    EXPECT_EQ(loc.Get("YesButton"), "Oui");
    EXPECT_EQ(loc.Get("Missing Tag"), "Missing Tag");
    EXPECT_EQ(loc.Get(""), "");
    EXPECT_EQ(loc.GetTags(), (std::vector<std::string>{"YesButton", "NoButton"}));
}

TEST(LocTest, SettingTheSameLanguageDoesNotReload) {
    auto source = TwoLanguages();
    Loc loc(source, Language::English);
    // The constructor loads once; after that a change of language loads again, taking the count
    // from 1 to 2 with French.
    ASSERT_EQ(source->loads, 1);
    loc.SetLanguage(Language::English);
    EXPECT_EQ(source->loads, 1);
    loc.SetLanguage(Language::French);
    EXPECT_EQ(source->loads, 2);
    EXPECT_EQ(loc.Get("NoButton"), "Non");
}

TEST(LocTest, LanguagesWithoutAFileReadEnglish) {
    auto source = TwoLanguages();
    for (Language language : {Language::Portuguese, Language::ChineseTraditional, Language::Chinese,
                              Language::Unknown}) {
        Loc loc(source, language);
        EXPECT_EQ(loc.GetLocFilePath(), "Data/Loc_en");
        EXPECT_EQ(loc.Get("YesButton"), "Yes");
    }
    Loc chinese(source, Language::ChineseSimplified);
    // GetLocFilePath gives the language's own path, even though this source has no such file.
    EXPECT_EQ(chinese.GetLocFilePath(), "Data/Loc_zh");
}

TEST(LocTest, MissingFileFallsBackToEnglishWithALogLine) {
    LogCapture log;
    auto source = TwoLanguages();
    Loc loc(source, Language::German);
    EXPECT_EQ(source->requested, (std::vector<std::string>{"Data/Loc_de", "Data/Loc_en"}));
    EXPECT_EQ(loc.Get("YesButton"), "Yes");
    EXPECT_TRUE(log.Contains("missing Data/Loc_de"));

    // The source is shared with loc, so emptying it affects the next load. The switch from German
    // to English triggers that load, and with English missing there is nothing left to fall back
    // on.
    source->files.clear();
    loc.SetLanguage(Language::English);
    EXPECT_EQ(loc.Get("YesButton"), "YesButton");
    EXPECT_TRUE(log.Contains("every text shows as its tag"));
}

TEST(LocTest, ForcedLanguageByNameAndUnknownNamesIgnored) {
    LogCapture log;
    Loc loc(TwoLanguages(), Language::English);
    EXPECT_TRUE(loc.ApplyForcedLanguage("French"));
    EXPECT_EQ(loc.GetLanguage(), Language::French);
    // A rejected name leaves both the language and the loaded texts as they were.
    EXPECT_FALSE(loc.ApplyForcedLanguage("Elvish"));
    EXPECT_EQ(loc.GetLanguage(), Language::French);
    EXPECT_EQ(loc.Get("YesButton"), "Oui");
    EXPECT_TRUE(log.Contains("\"Elvish\" names no language"));
}

TEST(LocSystemLanguageTest, DeviceLanguageComesFromThePreferredLocales) {
    // The first recognised locale decides, even without a file for it: pt_BR yields Portuguese
    // rather than moving on to fr_FR. An empty string is passed over.
    const std::pair<std::vector<std::string>, Language> cases[] = {
        {{"pt_BR", "fr_FR"}, Language::Portuguese},
        {{"zh_CN"}, Language::ChineseSimplified},
        {{"zh_TW"}, Language::ChineseTraditional},
        {{"", "de_DE"}, Language::German},
        {{}, Language::Unknown},
    };
    for (const auto& [locales, language] : cases) {
        // The provider refers into cases, so it is replaced after the loop, before cases goes
        // away. The init-capture is there because C++17 does not let a lambda capture a structured
        // binding directly.
        engine::SystemLanguage::SetProvider([&locales = locales] { return locales; });
        EXPECT_EQ(Loc::SystemLanguage(), language) << LanguageName(language);
    }
    engine::SystemLanguage::SetProvider({});
}

class FolderTextSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        root =
            std::filesystem::temp_directory_path() /
            ("doorsworth-loc-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that stopped early may have left files behind, which could change which name is
        // found.
        std::filesystem::remove_all(root);
        // Write needs Data to exist, since ofstream creates no folders.
        std::filesystem::create_directories(root / "Data");
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(root / "Data" / name, std::ios::binary) << text;
    }

    std::filesystem::path root;
};

TEST_F(FolderTextSourceTest, FindsTheFileWhateverTheCaseOfItsName) {
    Write("Loc_EN.txt", "OK\tOK\n");
    Write("Loc_fr.txt", "OK\tD'accord\n");
    FolderTextSource source(root);
    EXPECT_EQ(source.LoadText("Data/Loc_en"), "OK\tOK\n");
    EXPECT_EQ(source.LoadText("data/loc_FR"), "OK\tD'accord\n");
    EXPECT_FALSE(source.LoadText("Data/Loc_de").has_value());
}

TEST_F(FolderTextSourceTest, ExactNameIsPreferredAndPathsStayInside) {
    Write("Loc_en.txt", "exact");
    Write("Loc_EN.txt", "other");
    // Lands in root, one level above the folder given to source, so the refusal below is tested
    // against a file that exists.
    Write("../Secret.txt", "outside");
    FolderTextSource source(root / "Data");
    FolderTextSource parent(root);
    LogCapture log;
    EXPECT_EQ(parent.LoadText("Data/Loc_en"), "exact");
    EXPECT_FALSE(source.LoadText("../Secret").has_value());
    EXPECT_FALSE(source.LoadText("/etc/passwd").has_value());
}

TEST_F(FolderTextSourceTest, GameReadsThroughTheEngineResourcesWhateverTheCase) {
    Write("Loc_EN.txt", "OK\tFine\n");
    const std::filesystem::path previous = engine::Resources::Root();
    // Root and cache belong to the whole process. The cache is cleared after either change of
    // root, so a text read under one is not served under the other.
    engine::Resources::SetRoot(root);
    engine::Resources::ClearCache();
    Loc loc(std::make_shared<ResourcesTextSource>(), Language::English);
    EXPECT_EQ(loc.Get("OK"), "Fine");
    engine::Resources::SetRoot(previous);
    engine::Resources::ClearCache();
}

} // namespace
} // namespace doorsworth
