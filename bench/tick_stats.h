#pragma once
// Per-tick timing for the benchmarks: median and 99th percentile of logic and drawing, and the
// peak memory of the process, reported as benchmark counters.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/texture_memory.h"

namespace bench {

class TickStats {
 public:
  void Add(const engine::Engine::TickTimes& t) {
    logic.push_back(t.total - t.draw);
    draw.push_back(t.draw);
  }
  void Report(benchmark::State& state) {
    state.counters["logic_median_ms"] = Percentile(logic, 0.5) * 1e3;
    state.counters["logic_p99_ms"] = Percentile(logic, 0.99) * 1e3;
    state.counters["draw_median_ms"] = Percentile(draw, 0.5) * 1e3;
    state.counters["draw_p99_ms"] = Percentile(draw, 0.99) * 1e3;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_memory_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["pictures_MiB"] = static_cast<double>(engine::TextureBytesHeld()) / (1024.0 * 1024.0);
  }

 private:
  static double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
    return v[i];
  }
  std::vector<double> logic;
  std::vector<double> draw;
};

}  // namespace bench
