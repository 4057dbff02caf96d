/*
 * Feeds arbitrary bytes to the data reader twice, as a scene and as an object template, and builds
 * whatever is accepted. The Sample component is registered once per process, so inputs can name
 * its fields and operations. Both passes share one error list and check the reader's result
 * against it before building into a scene of their own.
 */
#include "engine/data/ComponentRegistry.h"
#include "engine/data/DataReader.h"
#include "engine/data/ObjectBuilder.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// One field of each kind, so that every branch of the value reader is reachable.
class Sample : public engine::Component {
public:
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string label;
    engine::Vector2 offset;
    engine::Color tint;
    engine::Weak<engine::GameObject> target;
    engine::Weak<Sample> peer;
    std::vector<float> weights;
    std::vector<int> numbers;
    std::vector<std::string> words;
    std::vector<engine::Weak<engine::GameObject>> items;
    std::vector<engine::Color> colors;
    std::vector<engine::OperationCall> onClick;
    // One operation without an argument and one with an int, so that calls of both shapes can be
    // bound.
    void Ping() {}
    void Take(int) {}
};

bool Setup() {
    engine::Log::SetEchoToStderr(false);
    engine::DataReader::SetCheckAssets(false);
    // Input text reaches a member through the name given here, so a new member of Sample needs its
    // own entry. "picture" stores its path in label, the member "label" also fills.
    engine::ComponentRegistry::Register<Sample>("Sample")
        .OldName("Old")
        .Field("flag", &Sample::flag)
        .Field("count", &Sample::count)
        .Field("speed", &Sample::speed)
        .Field("label", &Sample::label)
        .Field("offset", &Sample::offset)
        .Field("tint", &Sample::tint)
        .Field("target", &Sample::target)
        .Field("peer", &Sample::peer)
        .Field("weights", &Sample::weights)
        .Field("numbers", &Sample::numbers)
        .Field("words", &Sample::words)
        .Field("items", &Sample::items)
        .Field("colors", &Sample::colors)
        .Field("onClick", &Sample::onClick)
        .Asset("picture", "Sprite", [](Sample& s, const std::string& p) { s.label = p; })
        .Operation("Ping", &Sample::Ping)
        .Operation("Take", &Sample::Take);
    return true;
}

} // namespace

// One error refuses the whole file and a refusal always says why: a file read is a file read
// without errors, and what is built from it holds every root object the file names.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A local static runs Setup on the first input only, before anything is read.
    static bool ready = Setup();
    (void)ready;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<engine::DataError> errors;
    const auto scene = engine::DataReader::ReadScene(text, "fuzz.yaml", errors);
    // Aborts on a scene with errors (true == true) and on no scene without errors (false ==
    // false).
    if (scene.has_value() == !errors.empty())
        std::abort();
    if (scene) {
        engine::Scene built("Fuzz");
        engine::ObjectBuilder::BuildScene(*scene, built, false);
        if (built.RootObjects().size() != scene->roots.size())
            std::abort();
    }
    // Errors left from the scene pass would make a template that reads well look like a broken
    // one, and abort.
    errors.clear();
    const auto object = engine::DataReader::ReadTemplate(text, "fuzz.yaml", errors);
    if (object.has_value() == !errors.empty())
        std::abort();
    if (object) {
        // A new scene, so the one root counted below can only come from this template.
        engine::Scene built("Fuzz");
        engine::ObjectBuilder::BuildObject(*object, built, nullptr, false);
        if (built.RootObjects().size() != 1)
            std::abort();
    }
    return 0;
}
