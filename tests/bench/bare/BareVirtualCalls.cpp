// The floor for an engine frame of 1,000 trivial components: the same virtual Update, doing the
// same sum, called on 1,000 objects allocated one by one, with nothing else in the frame.
// Prints "frame_us MEDIAN" over the timed frames.
// Usage: bare-virtual-calls [frames, 20000 by default]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

float g_delta = 1.0f / 60.0f;

struct Component {
    virtual ~Component() = default;
    virtual void Update() = 0;
};

struct Spin : Component {
    float angle = 0.0f;
    float speed = 90.0f;
    void Update() override { angle += speed * g_delta; }
};

} // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 20000;
    if (frames <= 0) {
        std::fprintf(stderr, "usage: bare-virtual-calls [frames]\n");
        return 2;
    }
    std::vector<std::unique_ptr<Component>> objects;
    for (int i = 0; i < 1000; ++i)
        objects.push_back(std::make_unique<Spin>());
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(frames));
    for (int f = 0; f < frames; ++f) {
        const auto start = std::chrono::steady_clock::now();
        for (const auto& object : objects)
            object->Update();
        times.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    float sum = 0.0f;
    for (const auto& object : objects)
        sum += static_cast<Spin&>(*object).angle;
    std::sort(times.begin(), times.end());
    std::printf("frame_us %.4f\n", times[times.size() / 2]);
    return sum > 0.0f ? 0 : 1;
}
