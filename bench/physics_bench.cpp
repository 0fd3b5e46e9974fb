// Physics steps under a busy scene: 200 boxes falling onto a floor while 200 triggers, moved by
// their transforms and carried by no body, sweep through them. Timed per step of 0.02 s.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"

namespace {

using namespace engine;

constexpr int kBoxes = 200;
constexpr int kTriggers = 200;
constexpr int kStepsPerScene = 100;

// Adds both enters and exits to a count owned elsewhere, so one sensor passing in and out of one
// box adds 2.
class Counter : public Component {
 public:
  explicit Counter(long& count) : count(&count) {}

 private:
  void OnTriggerEnter(Collider&) override { ++*count; }
  void OnTriggerExit(Collider&) override { ++*count; }
  long* count;
};

struct Bench {
  std::unique_ptr<Engine> engine;
  PhysicsSystem* physics = nullptr;
  std::vector<Object*> triggers;
  // Every Counter holds this field's address, so a Bench must stay where it was built; it is made
  // on the heap and not moved.
  long contacts = 0;

  Bench() {
    engine = std::make_unique<Engine>();
    physics = &engine->AddSystem<PhysicsSystem>();
    physics->SetAutoSimulation(false);
    engine->RegisterScene("Bench", [this](Scene& s) {
      s.Create("Floor").Add<BoxCollider2D>(BoxCollider2D::Settings{.size = {40, 1}, .offset = {0, -0.5f}});
      for (int i = 0; i < kBoxes; ++i) {
        Object& box = s.Create("Box");
        // Rows of 20, by whole division: box 45 is column 5 of row 2, so x = 5 * 1.1 - 11 = -5.5
        // and y = 1 + 2 * 1.2 = 3.4.
        box.transform().SetPosition(static_cast<float>(i % 20) * 1.1f - 11.0f, 1.0f + static_cast<float>(i / 20) * 1.2f);
        box.Add<Rigidbody2D>();
        box.Add<BoxCollider2D>();
      }
      for (int i = 0; i < kTriggers; ++i) {
        Object& t = s.Create("Sensor");
        t.Add<Counter>(contacts);
        t.Add<CircleCollider2D>(CircleCollider2D::Settings{.radius = 0.3f, .isTrigger = true});
        triggers.push_back(&t);
      }
    });
    engine->Start("Bench");
  }

  // Moves the sensors first, so the physics step that follows meets them at their new places.
  // Positions depend on the step number alone, which gives every fresh scene the same sweep. The
  // row shifts the sine's phase, so rows swing out of time with each other.
  void Step(int step) {
    float time = static_cast<float>(step) * 0.02f;
    for (size_t i = 0; i < triggers.size(); ++i) {
      float row = static_cast<float>(i / 20), column = static_cast<float>(i % 20);
      triggers[i]->transform().SetPosition(column * 1.1f - 11.0f + 2.0f * std::sin(time + row), row * 1.2f + 0.5f);
    }
    physics->world().Step(0.02);
  }
};

void PileAndSweepingTriggers(benchmark::State& state) {
  log::SetConsoleLevel(LogLevel::Warning);
  long contacts = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto bench = std::make_unique<Bench>();
    state.ResumeTiming();
    for (int step = 0; step < kStepsPerScene; ++step) bench->Step(step);
    state.PauseTiming();
    // Read before the reset, since the count lives in the Bench; building and tearing down both
    // fall in paused time.
    contacts += bench->contacts;
    bench.reset();
    state.ResumeTiming();
  }
  // An iteration is 100 steps, so items are steps: 50 ms an iteration would be 0.5 ms a step.
  state.SetItemsProcessed(state.iterations() * kStepsPerScene);
  state.counters["trigger calls per step"] =
      benchmark::Counter(static_cast<double>(contacts) / static_cast<double>(state.iterations() * kStepsPerScene));
}
BENCHMARK(PileAndSweepingTriggers)->Unit(benchmark::kMillisecond);

}  // namespace
