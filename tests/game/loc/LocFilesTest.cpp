/*
 * Checks the localisation files that the game ships, read from the real Resources folder and not
 * from made-up text. Load builds a Loc for one language, keeps its table and collects what is
 * logged meanwhile, so a test can judge both the result and the warnings. English is the
 * yardstick: it must hold the tags that the code asks for, and the other languages must then match
 * its tags and placeholders. The remaining tests compare the raw text with the parsed table and
 * look at two texts more closely.
 */
#include "loc/FolderTextSource.h"
#include "loc/Loc.h"

#include <engine/platform/Log.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

namespace doorsworth {
namespace {

const std::filesystem::path RESOURCES =
    std::filesystem::path(DOORSWORTH_DEFAULT_ASSETS_DIR) / "Resources";

// The tests loop over this list, so a language added here must have its own complete file.
// Languages that read the English file do not belong in it.
const Language LANGUAGES[] = {Language::English, Language::French,  Language::German,
                              Language::Italian, Language::Spanish, Language::ChineseSimplified};

// Tags that the game's code asks for by name; the screens' own labels come on top.
const char* const CODE_TAGS[] = {"QuitQuestion",
                                 "YesButton",
                                 "NoButton",
                                 "LaterButton",
                                 "Ok",
                                 "OK",
                                 "SuperLevelUnlockMessage",
                                 "RateMePopUpQuestion",
                                 "TellAFriendPopUpQuestion",
                                 "TellAFriendSubject",
                                 "TellAFriendQuestion",
                                 "SkipAnimHelp",
                                 "ResetCurrentProfileQuestion",
                                 "NoAuthentification",
                                 "NextButton",
                                 "PlayButton",
                                 "TutorialStep1",
                                 "TutorialStep2",
                                 "TutorialStep3",
                                 "TutorialOutro",
                                 "Profile",
                                 "Empty",
                                 "Level",
                                 "Boss",
                                 "SuperLevelName",
                                 "NewGameButton",
                                 "ContinueButton",
                                 "MinuteTag",
                                 "MinutesTag",
                                 "XMinutesChallenge",
                                 "SuperLevelCompleted",
                                 "TotalPlayTime",
                                 "LongestSessionDuration",
                                 "Left",
                                 "Right",
                                 "NbTimesCorrectDoorWasOpened",
                                 "NbTimesWrongDoorWasOpened",
                                 "Success",
                                 "NotPlayedFor3Days",
                                 "NotPlayedFor7Days",
                                 "NotPlayedFor30Days"};

// Builds the tags that the code composes from a number, 30 in all: three kinds of instruction and
// three kinds of help page, five of each.
std::vector<std::string> NumberedTags() {
    std::vector<std::string> tags;
    for (int i = 1; i <= 5; ++i) {
        tags.push_back("Instruction" + std::to_string(i));
        tags.push_back("Instruction" + std::to_string(i) + "AppleTV");
        tags.push_back("InstructionStandalone" + std::to_string(i));
    }
    // Help pages count from 0 while instructions count from 1, so the tags run from Help0 to Help4
    // but from Instruction1 to Instruction5.
    for (int page = 0; page < 5; ++page) {
        for (const char* prefix : {"Help", "HelpAppleTV", "HelpStandalone"}) {
            tags.push_back(prefix + std::to_string(page));
        }
    }
    return tags;
}

// Collects markers such as {0} or {1:00} with their format part. A multiset ignores their order,
// since a translation may move them, but still counts repeats: "{0} {0}" differs from "{0}".
std::multiset<std::string> Placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{[0-9]+(:[^}]*)?\})");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
         it != std::sregex_iterator(); ++it) {
        found.insert(it->str());
    }
    return found;
}

struct LoadedFile {
    Language language;
    LocTable table;
    std::vector<std::string> warnings;
};

// The sink writes into the local file object, so the previous sink must be back in place before
// the function returns. The log matters because Loc falls back to English when a language has no
// file: the table alone would then look complete.
LoadedFile Load(Language language) {
    LoadedFile file{language, {}, {}};
    auto previous = engine::Log::SetSink(
        [&](engine::LogChannel, std::string_view line) { file.warnings.emplace_back(line); });
    engine::Log::SetEchoToStderr(false);
    file.table = Loc(std::make_shared<FolderTextSource>(RESOURCES), language).Table();
    engine::Log::SetEchoToStderr(true);
    engine::Log::SetSink(previous);
    return file;
}

TEST(LocFilesTest, EveryFileLoadsCleanlyAndHoldsEveryTag) {
    std::vector<std::string> required(std::begin(CODE_TAGS), std::end(CODE_TAGS));
    for (const std::string& tag : NumberedTags()) {
        required.push_back(tag);
    }
    // English is checked against the code's tags once; comparing the tag sets below carries that
    // demand over to the other languages.
    const LoadedFile english = Load(Language::English);
    for (const std::string& tag : required) {
        EXPECT_TRUE(english.table.Contains(tag)) << "English lacks " << tag;
    }
    for (Language language : LANGUAGES) {
        // The text streamed after a check is built only when the check fails, so front() is not
        // called on an empty list of warnings.
        const LoadedFile file = Load(language);
        const std::string name(LanguageName(language));
        // Missing files, doubled tags and unreadable lines all show up as warnings.
        EXPECT_TRUE(file.warnings.empty()) << name << ": " << file.warnings.front();
        EXPECT_EQ(file.table.Tags(), english.table.Tags()) << name << " differs from English";
        for (const auto& [tag, text] : file.table.Entries()) {
            EXPECT_FALSE(tag.empty()) << name;
            EXPECT_FALSE(text.empty()) << name << " " << tag;
            if (!text.empty()) {
                EXPECT_TRUE(text.front() != ' ' && text.back() != ' ')
                    << name << " " << tag << " has spaces at an end";
            }
            // A tag that English lacks has already failed the comparison of tags, so it is passed
            // over here instead of being dereferenced.
            const std::string* reference = english.table.Find(tag);
            if (reference != nullptr) {
                EXPECT_EQ(Placeholders(text), Placeholders(*reference)) << name << " " << tag;
            }
        }
    }
}

TEST(LocFilesTest, NoLineIsDroppedByTheGameReader) {
    for (Language language : LANGUAGES) {
        const auto path = FolderTextSource(RESOURCES).Resolve(LocFilePath(language));
        ASSERT_TRUE(path.has_value()) << LocFilePath(language);
        const auto text = FolderTextSource(RESOURCES).LoadText(LocFilePath(language));
        // Counts line ends, which must equal the number of entries. A comment, a blank line or a
        // doubled tag makes the count too high. A last line without its line end makes it too low:
        // two entries with one line end between them give 1 against 2.
        std::size_t lines = 0;
        for (char c : *text) {
            lines += c == '\n' ? 1 : 0;
        }
        EXPECT_EQ(lines, Load(language).table.Size()) << path->string();
        EXPECT_FALSE(text->starts_with("\xEF\xBB\xBF"))
            << path->string() << " has a byte-order mark";
    }
}

TEST(LocFilesTest, FormattedTextsHoldTheirPlaceholders) {
    for (Language language : LANGUAGES) {
        const LoadedFile file = Load(language);
        const std::string challenge = *file.table.Find("XMinutesChallenge");
        EXPECT_NE(challenge.find("{0}"), std::string::npos) << LanguageName(language);
        EXPECT_NE(challenge.find("{1}"), std::string::npos) << LanguageName(language);
        // This text is shown as it stands, so a marker in it would be an error in the translation.
        EXPECT_TRUE(Placeholders(*file.table.Find("SuperLevelCompleted")).empty());
    }
}

} // namespace
} // namespace doorsworth
