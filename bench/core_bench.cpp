// The core alone: many ticking components and waiting routines, no drawing.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/core/routine.h"
#include "tick_stats.h"

namespace {

// Gives each tick a little work and a transform write; phase grows by the tick's delta, so x is
// the time summed since the object began.
struct Bobber : engine::Component {
  float phase = 0;
  void Tick() override {
    phase += engine::Time::delta();
    transform().SetLocalPosition({phase, 0, 0});
  }
};

// Flips the tag every 0.1 s without end. It keeps a reference to the component across each wait,
// so the component must outlive the routine.
engine::Routine Blink(engine::Component& c) {
  for (;;) {
    co_await engine::Seconds{0.1};
    c.object().SetTag(c.object().tag() == "a" ? "b" : "a");
  }
}

void BM_CoreTicks(benchmark::State& state) {
  engine::EngineSettings settings;
  settings.clock = std::make_unique<engine::ManualClock>(*engine::DateTime::Parse("2027-01-01T09:00:00"));
  engine::Engine e(std::move(settings));
  e.RegisterScene("Stress", [](engine::Scene& s) {
    for (int i = 0; i < 2000; ++i) s.Create("o" + std::to_string(i)).Add<Bobber>();
  });
  e.Start("Stress");
  e.Tick();
  auto bobbers = e.activeScene().FindObjectsOfType<Bobber>();
  // Only the first 300 of the 2000 bobbers blink, each running the routine on itself; the indexing
  // needs the scene to hold at least 300.
  for (int i = 0; i < 300; ++i) bobbers[static_cast<size_t>(i)]->StartRoutine(Blink(*bobbers[static_cast<size_t>(i)]));
  bench::TickStats stats;
  for (auto _ : state) {
    e.Tick();
    stats.Add(e.lastTickTimes());
  }
  stats.Report(state);
}
BENCHMARK(BM_CoreTicks)->Unit(benchmark::kMicrosecond);

}  // namespace
