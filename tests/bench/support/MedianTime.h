#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace benchsupport {

// Times each iteration of a benchmark on its own and reports the median in microseconds as the
// counter "median_us": the figure the bare floors give for their frames and builds, so that
// scripts/bench compares like with like. A mean would also count the moments the thread waited
// for a core, which on a busy machine can be most of the run.
class MedianTime {
public:
    explicit MedianTime(benchmark::State& state) : state_(state) {
        times_.reserve(static_cast<std::size_t>(state.max_iterations));
    }
    ~MedianTime() {
        if (times_.empty()) {
            return;
        }
        std::nth_element(times_.begin(), times_.begin() + times_.size() / 2, times_.end());
        state_.counters["median_us"] = times_[times_.size() / 2];
    }
    MedianTime(const MedianTime&) = delete;
    MedianTime& operator=(const MedianTime&) = delete;

    // Runs one iteration's work and keeps its time.
    template <class Work>
    void Time(Work work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        times_.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }

private:
    benchmark::State& state_;
    std::vector<double> times_;
};

} // namespace benchsupport
