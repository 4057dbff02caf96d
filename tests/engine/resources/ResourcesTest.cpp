/*
 * Checks loading, caching, unloading and preloading through the static Resources interface, then
 * the search for the assets folder and the report of what is wrong with one. Cached answers are
 * told from fresh reads by comparing pointers, counting loader calls or counting log lines. Tests
 * that need files of their own build a tree under a temporary path, point Resources at it with
 * SetRoot where they load from it, and delete it at the end. The log sink is shared, so a test
 * that replaces it puts the previous one back.
 */
#include "engine/resources/Resources.h"
#include "core/TestComponents.h"
#include "engine/audio/AudioClip.h"
#include "engine/data/DataReader.h"
#include "engine/data/ObjectData.h"
#include "engine/harness/Harness.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/AssetsFolder.h"
#include "support/ScopedEnv.h"
#include "support/TempPath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

using engine::Resources;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so each one starts with its own
    // harness on the core test data.
    engine::Harness harness{DOORSWORTH_TEST_DATA_DIR "/core"};
};

TEST_F(ResourcesTest, TextIsFoundWithoutExtensionInAnyCaseAndCached) {
    auto loc = Resources::LoadText("Data/Loc_en");
    ASSERT_NE(loc, nullptr);
    EXPECT_EQ(loc->text, "hello\tBonjour\n");
    // Shared pointers compare by address, so a second read with equal text would still fail here.
    EXPECT_EQ(Resources::LoadText("Data/Loc_en"), loc) << "loaded once";
    EXPECT_EQ(Resources::LoadText("data/NOTES")->text, "plain text\n");
}

TEST_F(ResourcesTest, MissingOrEscapingPathsGiveNoneAndALogLine) {
    engine::Log::SetEchoToStderr(false);
    int lines = 0;
    // The sink refers to the local counter, so the previous one has to be back in place before the
    // function returns.
    auto previous = engine::Log::SetSink([&](engine::LogChannel, std::string_view) { ++lines; });
    // In turn: a name with no file, a path that climbs out with .. and comes down again to the
    // notes, an empty path, and a folder with no file name after it.
    for (const char* path : {"Data/Missing", "../Resources/Data/notes", "", "Data//"}) {
        // Counting starts again for each path, so a line logged for one cannot stand in for the
        // next.
        lines = 0;
        EXPECT_EQ(Resources::LoadText(path), nullptr) << path;
        EXPECT_GE(lines, 1) << path;
    }
    engine::Log::SetSink(previous);
    engine::Log::SetEchoToStderr(true);
}

TEST_F(ResourcesTest, UnloadUnusedKeepsWhatIsStillHeld) {
    auto held = Resources::LoadText("Data/Loc_en");
    // The shared pointer returned here dies with the statement, so from then on the test itself
    // holds only a weak reference.
    std::weak_ptr<const engine::TextAsset> dropped = Resources::LoadText("Data/notes");
    Resources::LoadText("data/notes"); // a second spelling of the same file
    auto op = Resources::UnloadUnused();
    // The operation is already done when the call returns; no frame has to be stepped first.
    EXPECT_TRUE(op->IsDone());
    // This holds only when no strong reference is left, so a cache entry kept under either
    // spelling would fail it.
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(Resources::LoadText("Data/Loc_en"), held);
}

// An asset kind that exists only in these tests. The registered loader decides what the text
// holds, so the text shows which loader made the object.
struct Upper {
    std::string text;
};

TEST_F(ResourcesTest, LoadersRegisteredByTypeServeTheirKind) {
    int loads = 0;
    // Load finds this loader by the C++ type, while Exists below asks by the name "Upper".
    Resources::RegisterLoader<Upper>(
        "Upper", {".txt"}, [&loads](const std::filesystem::path& file, std::string_view) {
            ++loads;
            std::ifstream in(file);
            std::string line;
            // getline drops the line end, which is why the expected text has none, unlike the one
            // LoadText gives for the same notes.
            std::getline(in, line);
            for (char& c : line) {
                // toupper is undefined for negative values other than EOF, and a plain char may be
                // negative, hence the cast to unsigned char first.
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            }
            return std::make_shared<Upper>(Upper{line});
        });
    EXPECT_EQ(Resources::Load<Upper>("Data/notes")->text, "PLAIN TEXT");
    // Nobody holds the first object by now, so a count that stays at 1 shows that the cache itself
    // keeps it alive.
    Resources::Load<Upper>("Data/notes");
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(Resources::Exists("Upper", "Data/notes"));
    EXPECT_FALSE(Resources::Exists("Upper", "Data/none"));
    EXPECT_FALSE(Resources::Exists("NoSuchKind", "Data/notes"));
}

// Both cache tables forget: a file changed on disk is read again after ClearCache, and a loader
// registered anew makes its own objects rather than serving the old loader's.
TEST_F(ResourcesTest, ClearCacheAndANewLoaderForgetEverySpelling) {
    auto root = testenv::TempPath("doorsworth-resources-clear");
    // Clears what an interrupted earlier run may have left behind.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Data");
    // Opening the stream truncates the file, and the temporary closes at the end of the statement,
    // so the new text is on disk before the next load.
    auto write = [&root](const char* text) { std::ofstream(root / "Data" / "note.txt") << text; };
    write("first");
    Resources::SetRoot(root);
    EXPECT_EQ(Resources::LoadText("Data/note")->text, "first");
    write("second");
    Resources::ClearCache();
    EXPECT_EQ(Resources::LoadText("Data/note")->text, "second");
    EXPECT_EQ(Resources::LoadText("data/NOTE")->text, "second");

    for (const char* mark : {"one", "two"}) {
        // Both rounds use the same kind and path. The object made in round "one" is cached by the
        // time the second loader is registered, so getting "two" means it was dropped.
        Resources::RegisterLoader<Upper>("Upper", {".txt"},
                                         [mark](const std::filesystem::path&, std::string_view) {
                                             return std::make_shared<Upper>(Upper{mark});
                                         });
        EXPECT_EQ(Resources::Load<Upper>("Data/note")->text, mark);
    }
    std::filesystem::remove_all(root);
}

// A truncated sound, a picture whose size cannot be read, a file that is not there: each is
// said once, naming it, however often the game asks for it; ClearCache reads it again.
TEST_F(ResourcesTest, AFileThatDoesNotLoadIsSaidOnceNotEachTimeItIsAskedFor) {
    auto root = testenv::TempPath("doorsworth-resources-broken");
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Audio");
    std::filesystem::create_directories(root / "Art");
    {
        std::ifstream whole(DOORSWORTH_DEFAULT_ASSETS_DIR
                            "/Resources/Audio/Sfx/Footsteps/footstep1.ogg",
                            std::ios::binary);
        // The first 300 bytes of a real sound: the start is genuine, and the data then breaks off.
        std::string bytes(300, '\0');
        whole.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        std::ofstream(root / "Audio" / "cut.ogg", std::ios::binary) << bytes;
        // The width is a number but the height is not.
        std::ofstream(root / "Art" / "odd.svg") << R"(<svg width="10" height="abc"><rect/></svg>)";
    }
    Resources::SetRoot(root);
    std::vector<std::string> lines;
    engine::Log::SetEchoToStderr(false);
    // Each line is copied into a string, because the view need not outlive the call.
    auto previous = engine::Log::SetSink(
        [&](engine::LogChannel, std::string_view line) { lines.emplace_back(line); });
    const auto naming = [&lines](const char* name) {
        return std::count_if(lines.begin(), lines.end(), [name](const std::string& line) {
            return line.find(name) != std::string::npos;
        });
    };
    // Three rounds ask for each file three times, yet each name may turn up in one line only, so a
    // failure has to be remembered as well as a success.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(Resources::Load<engine::AudioClip>("Audio/cut"), nullptr);
        EXPECT_EQ(Resources::Load<engine::Sprite>("Art/odd"), nullptr);
        EXPECT_EQ(Resources::LoadText("Data/gone"), nullptr);
    }
    EXPECT_EQ(naming("cut"), 1);
    EXPECT_EQ(naming("odd"), 1);
    EXPECT_EQ(naming("gone"), 1);
    Resources::ClearCache();
    EXPECT_EQ(Resources::Load<engine::Sprite>("Art/odd"), nullptr);
    // The lines were not cleared, so one more report takes the count from 1 to 2.
    EXPECT_EQ(naming("odd"), 2);
    engine::Log::SetSink(previous);
    engine::Log::SetEchoToStderr(true);
    std::filesystem::remove_all(root);
}

TEST_F(ResourcesTest, PreloadingAnObjectStartsTheAssetsItsFieldsNameChildrenIncluded) {
    enginetest::RegisterTestComponents();
    std::vector<std::string> asked;
    // Stands in for a real preloader: it records the paths it is given, in order, and loads
    // nothing.
    Resources::RegisterPreloader("Text", [&asked](const std::vector<std::string>& paths) {
        asked.insert(asked.end(), paths.begin(), paths.end());
    });
    std::vector<engine::DataError> errors;
    auto scene = engine::DataReader::ReadScene("objects:\n"
                                               "  - name: A\n"
                                               "    components:\n"
                                               "      - type: Probe\n"
                                               "        picture: Data/Loc_en\n"
                                               "    children:\n"
                                               "      - name: B\n"
                                               "        components:\n"
                                               "          - type: Probe\n"
                                               "            picture: Data/notes\n"
                                               "  - name: Plain\n",
                                               "Scenes/Assets.yaml", errors);
    ASSERT_TRUE(scene) << (errors.empty() ? "" : errors[0].ToString());
    // The roots are A and Plain only, so Data/notes can be reached solely through A's child B.
    // Plain has no components and adds nothing.
    for (const engine::ObjectData& root : scene->roots) {
        Resources::PreloadAssetsOf(root);
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"Data/Loc_en", "Data/notes"}));
    // A kind without a preloader is left alone.
    Resources::Preload("Sprite", {"Gallery/candle"});
    // An empty function takes the recorder away, so preloading A again leaves the two entries as
    // they were. It also stops the registry from holding a reference to a local.
    Resources::RegisterPreloader("Text", {});
    Resources::PreloadAssetsOf(scene->roots[0]);
    EXPECT_EQ(asked.size(), 2u);
}

TEST(AssetsFolderTest, EnvironmentThenInstalledThenBesideTheExecutableThenCompiledIn) {
    namespace fs = std::filesystem;
    const fs::path root = testenv::TempPath("doorsworth-assets-test");
    fs::remove_all(root);
    fs::create_directories(root / "assets" / "Resources");
    fs::create_directories(root / "build" / "bin");
    // The assets folder made above is also in a folder above usr/bin, so the check for
    // usr/bin/game shows that an installed folder goes before it.
    fs::create_directories(root / "usr" / "share" / "doorsworth" / "Resources");
    // Unset for the first checks, so that a value from the surrounding environment cannot decide
    // them.
    testenv::ScopedEnv assetsVariable("DOORSWORTH_ASSETS", std::nullopt);
    // A build tree: the source's assets above the executable, whatever its folder is called.
    EXPECT_EQ(engine::FindAssetsFolder(root / "build" / "bin" / "game"), root / "assets");
    EXPECT_EQ(engine::FindAssetsFolder("/nonexistent/app/game"),
              fs::path(DOORSWORTH_DEFAULT_ASSETS_DIR));
    // Installed: <prefix>/share/doorsworth, and nothing else even when it is missing, so that
    // a broken installation never runs on the source tree it was built from.
    EXPECT_EQ(engine::FindAssetsFolder(root / "usr" / "bin" / "game"),
              root / "usr" / "share" / "doorsworth");
    // This differs from the app path above only in the folder name bin, which is enough to give
    // the share path instead of the compiled-in one.
    EXPECT_EQ(engine::FindAssetsFolder("/nonexistent/bin/game"),
              fs::path("/nonexistent/share/doorsworth"));
    // The build folder holds no Resources, yet the variable wins over the installed folder.
    assetsVariable.Set((root / "build").string());
    EXPECT_EQ(engine::FindAssetsFolder(root / "usr" / "bin" / "game"), root / "build");
    fs::remove_all(root);
}

// Takes one path from nothing to a complete folder; each step gets past one check and meets the
// next.
TEST(AssetsFolderTest, AProblemNamesWhatIsMissing) {
    namespace fs = std::filesystem;
    const fs::path root = testenv::TempPath("doorsworth-assets-problem-test");
    fs::remove_all(root);
    EXPECT_EQ(engine::AssetsFolderProblem(root, "Boot"), "it does not exist");
    std::ofstream(root.string()) << "x";
    EXPECT_EQ(engine::AssetsFolderProblem(root, "Boot"), "it is not a folder");
    // The plain file has to go first, since no folder can be created in its place.
    fs::remove(root);
    fs::create_directories(root / "Resources" / "Scenes");
    EXPECT_EQ(engine::AssetsFolderProblem(root, "Boot"), "it has no \"fonts\" folder");
    fs::create_directories(root / "fonts");
    const std::string noScene = "its first scene Resources/Scenes/Boot.yaml is missing or empty";
    EXPECT_EQ(engine::AssetsFolderProblem(root, "Boot"), noScene);
    // Opening the stream is enough to create the file, so it now exists but is empty and gets the
    // same message as a missing one.
    std::ofstream((root / "Resources" / "Scenes" / "Boot.yaml").string());
    EXPECT_EQ(engine::AssetsFolderProblem(root, "Boot"), noScene);
    std::ofstream((root / "Resources" / "Scenes" / "Boot.yaml").string()) << "objects: []\n";
    // An empty string means that no problem was found.
    EXPECT_EQ(engine::AssetsFolderProblem(root, "Boot"), "");
    EXPECT_EQ(engine::AssetsFolderProblem(DOORSWORTH_DEFAULT_ASSETS_DIR, "Boot"), "");
    fs::remove_all(root);
}

} // namespace
