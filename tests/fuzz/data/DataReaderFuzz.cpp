/*
 * Feeds arbitrary bytes to the data reader twice, as a scene and as a template, and builds
 * whatever is accepted into a throwaway scene. The component registered here gives the input field
 * kinds and operations to reach. Nothing is compared: a run fails by crashing or by a sanitizer
 * report, and the collected errors are not looked at.
 */
#include "engine/data/ComponentRegistry.h"
#include "engine/data/DataReader.h"
#include "engine/data/ObjectBuilder.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

#include <cstddef>
#include <cstdint>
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
    void Ping() {}
    void Take(int) {}
};

// Returns a value just so that a static can be initialised from it. "picture" stores its path in
// `label`, so that member can be written under two names.
bool Setup() {
    engine::Log::SetEchoToStderr(false);
    engine::DataReader::SetCheckAssets(false);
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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Initialised on the first input and kept for the process, so the component is registered
    // before anything is read and not registered again.
    static bool ready = Setup();
    (void)ready;
    // The view borrows the fuzzer's buffer, which need not end in a zero byte.
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<engine::DataError> errors;
    if (auto scene = engine::DataReader::ReadScene(text, "fuzz.yaml", errors)) {
        engine::Scene built("Fuzz");
        engine::ObjectBuilder::BuildScene(*scene, built, false);
    }
    // Both reads share the vector, and the second starts without the first one's errors.
    errors.clear();
    if (auto object = engine::DataReader::ReadTemplate(text, "fuzz.yaml", errors)) {
        engine::Scene built("Fuzz");
        engine::ObjectBuilder::BuildObject(*object, built, nullptr, false);
    }
    return 0;
}
