#include "engine/app/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/harness/Harness.h"
#include "engine/time/Time.h"
#include "support/MedianTime.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace {

// The least a component can do each frame.
class Spin : public engine::Component {
public:
    float angle = 0.0f;
    float speed = 90.0f;
    void Update() override { angle += speed * engine::Time::DeltaTime(); }
};

void RegisterSpin() {
    engine::ComponentRegistry::Register<Spin>("BenchSpin").Field("speed", &Spin::speed);
}

void BM_Frame1000Objects(benchmark::State& state) {
    engine::Harness harness;
    RegisterSpin();
    engine::GameObject& root = engine::GameObject::Create("Root");
    for (int i = 0; i < 1000; ++i) {
        // Ten branches of a hundred, a shape closer to a real scene than one flat list.
        engine::GameObject* parent = i % 100 == 0 ? &root : &root.Child(root.ChildCount() - 1);
        engine::GameObject::Create("Object" + std::to_string(i), parent).AddComponent<Spin>();
    }
    harness.Step(); // Start runs once, outside the measure
    benchsupport::MedianTime median(state);
    for (auto _ : state) {
        median.Time([] { engine::Engine::Frame(engine::Harness::FRAME, false); });
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Frame1000Objects)->Unit(benchmark::kMicrosecond);

// A scene file of 500 objects: 50 groups of 10, each with a position and a component field.
std::filesystem::path WriteBenchScene() {
    auto assets = std::filesystem::temp_directory_path() / "doorsworth-bench-assets";
    std::filesystem::create_directories(assets / "Resources" / "Scenes");
    std::ofstream out(assets / "Resources" / "Scenes" / "Bench500.yaml");
    out << "objects:\n";
    for (int g = 0; g < 50; ++g) {
        out << "  - name: Group" << g << "\n    children:\n";
        for (int i = 0; i < 9; ++i) {
            out << "      - name: Item" << i << "\n        position: [" << i << ", " << g
                << "]\n        components:\n          - type: BenchSpin\n            speed: "
                << (i * 10) << "\n";
        }
    }
    out << "  - name: Last\n"; // 50 * 10 objects with this one
    return assets;
}

void BM_LoadScene500Objects(benchmark::State& state) {
    auto assets = WriteBenchScene();
    engine::Harness harness(assets);
    RegisterSpin();
    for (auto _ : state) {
        harness.LoadScene("Bench500"); // reads, checks, builds; unloads the previous copy
    }
    state.SetItemsProcessed(state.iterations() * 500);
    std::filesystem::remove_all(assets);
}
BENCHMARK(BM_LoadScene500Objects)->Unit(benchmark::kMillisecond);

} // namespace
