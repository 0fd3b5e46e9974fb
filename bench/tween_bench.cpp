// Tweens alone: a crowd of objects bobbing and spinning on endless loops, a few hundred delayed
// calls that keep setting themselves up again, and short tweens made every tick. No drawing.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/tween.h"
#include "tick_stats.h"

namespace {

using namespace engine;

void BM_TweenTicks(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  EngineSettings settings;
  settings.clock = std::make_unique<ManualClock>(*DateTime::Parse("2027-01-01T09:00:00"));
  Engine e(std::move(settings));
  e.AddSystem<TweenSystem>();
  e.RegisterScene("Stress", [objects](Scene& s) {
    for (int i = 0; i < objects; ++i) s.Create("o" + std::to_string(i));
  });
  e.Start("Stress");
  Scene& scene = e.activeScene();
  for (size_t i = 0; i < scene.rootCount(); ++i) {
    Transform& t = scene.root(i).transform();
    float leg = 0.5f + static_cast<float>(i % 7) * 0.1f;
    tween::LocalMoveY(t, 1.0f, leg).Ease(Ease::InOutSine).Loops(-1, Loop::PingPong);
    tween::LocalRotateZ(t, 360.0f, 2.0f).Loops(-1, Loop::Incremental);
  }
  int fired = 0;
  std::function<void()> again = [&] {
    ++fired;
    tween::DelayedCall(0.1f, again);
  };
  for (int i = 0; i < 300; ++i) tween::DelayedCall(0.01f * static_cast<float>(i % 10), again);
  bench::TickStats stats;
  size_t next = 0;
  for (auto _ : state) {
    // A few short pops a tick, as taps in a busy scene would make.
    for (int k = 0; k < 5; ++k) {
      Transform& t = scene.root(next++ % scene.rootCount()).transform();
      tween::ScaleTo(t, 1.2f, 0.15f).Ease(Ease::OutBack).Loops(2, Loop::PingPong);
    }
    e.Tick();
    stats.Add(e.lastTickTimes());
  }
  stats.Report(state);
  state.counters["tweens"] = static_cast<double>(e.system<TweenSystem>()->runningCount());
  benchmark::DoNotOptimize(fired);
}
BENCHMARK(BM_TweenTicks)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
