// Whole scenes on the real systems, drawn off screen at 1280x720: the town street, the apartment,
// a garage station, and a stress scene of 2,000 sprites and 300 tweens. Logic and drawing are timed apart, per tick.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "app/game.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/core/tween.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/game_app.h"
#include "tick_stats.h"

namespace {

engine::RunOptions Options(const char* name) {
  engine::RunOptions o;
  auto dir = std::filesystem::temp_directory_path() / (std::string("puddlewick-bench-") + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  o.dataDir = dir.string();
  o.headless = true;
  o.width = 1280;
  o.height = 720;
  o.now = engine::DateTime::Parse("2027-01-31T09:00:00+01:00");
  return o;
}

// Off screen the game draws only when a picture is asked for, so each tick is followed by a full
// draw and a read-back of the picture (which waits for the drawing to finish), timed as drawing.
void RunScene(benchmark::State& state, engine::GameApp& app) {
  auto* render = app.engine().system<engine::RenderSystem>();
  app.Step(60);
  bench::TickStats stats;
  for (auto _ : state) {
    app.Step(1);
    auto times = app.engine().lastTickTimes();
    auto start = std::chrono::steady_clock::now();
    render->Render();
    benchmark::DoNotOptimize(render->ReadPixels());
    times.draw += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    times.total += times.draw;
    stats.Add(times);
  }
  stats.Report(state);
}

void BM_Town(benchmark::State& state) {
  engine::RunOptions o = Options("town");
  o.scene = "TownScene";
  engine::GameApp app(o, app::Game());
  RunScene(state, app);
}
BENCHMARK(BM_Town)->Unit(benchmark::kMillisecond)->Iterations(1200);

void BM_Apartment(benchmark::State& state) {
  engine::RunOptions o = Options("apartment");
  o.scene = "ApartmentScene";
  engine::GameApp app(o, app::Game());
  RunScene(state, app);
}
BENCHMARK(BM_Apartment)->Unit(benchmark::kMillisecond)->Iterations(600);

// The garage's first station with Torvik's car.
void BM_GarageStation(benchmark::State& state) {
  engine::RunOptions o = Options("garage");
  o.scene = "Garage";
  o.character = "Torvik";
  engine::GameApp app(o, app::Game());
  RunScene(state, app);
}
BENCHMARK(BM_GarageStation)->Unit(benchmark::kMillisecond)->Iterations(600);

void BuildStress(engine::Scene& s) {
  engine::Object& cam = s.Create("Main Camera");
  cam.SetTag("MainCamera");
  cam.transform().SetLocalPosition({0, 0, -10});
  cam.Add<engine::Camera>();
  const char* sprites[] = {"town/cloud_1", "town/prop_hydrant", "town/prop_apple", "town/car_1_wheel_back", "ui/icon_coin"};
  engine::Random layout(5);
  for (int i = 0; i < 2000; ++i) {
    engine::Object& o = s.Create("s" + std::to_string(i));
    o.transform().SetLocalPosition({layout.Range(-12.0f, 12.0f), layout.Range(-5.0f, 5.0f), 0});
    o.transform().SetLocalScale(layout.Range(0.4f, 1.0f));
    o.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.sprite = sprites[i % 5], .sortingOrder = i % 7});
    if (i < 300) {
      engine::tween::MoveBy(o.transform(), {layout.Range(-1.0f, 1.0f), 1.0f, 0}, 0.8f + 0.001f * static_cast<float>(i))
          .Loops(-1, engine::Loop::PingPong)
          .Ease(engine::Ease::InOutSine);
    }
  }
}

// The same, plus 50 friends on their rigs running the cast's state machine and 200 bodies falling
// and bouncing on a floor.
int kitParts = 3;  // which of the kit to add (rigs 1, bodies 2), for looking into the figures

void BuildStressKit(engine::Scene& s) {
  BuildStress(s);
  const char* cast[] = {"torvik", "tibbet", "dunmo", "jelvy", "grizzet", "scowlox", "dabbit", "lunabel", "fennaby", "zindle"};
  engine::Random layout(9);
  for (int i = 0; i < (kitParts & 1 ? 50 : 0); ++i) {
    engine::Object& o = s.Create("friend" + std::to_string(i));
    o.transform().SetLocalPosition({layout.Range(-9.0f, 9.0f), layout.Range(-4.0f, 2.0f), 0});
    o.transform().SetLocalScale(0.5f);
    o.Add<engine::Rig>(engine::Rig::Settings{.rig = "cast", .character = cast[i % 10], .sortingLayer = "Characters"});
    auto& animator = o.Add<engine::Animator>(engine::Animator::Settings{.controller = "cast"});
    animator.SetBool("walking", i % 2 == 0);
  }
  engine::Object& floor = s.Create("floor");
  floor.transform().SetLocalPosition({0, -5.2f, 0});
  floor.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {40, 0.4f}});
  for (int i = 0; i < (kitParts & 2 ? 200 : 0); ++i) {
    engine::Object& o = s.Create("body" + std::to_string(i));
    o.transform().SetLocalPosition({layout.Range(-10.0f, 10.0f), layout.Range(0.0f, 12.0f), 0});
    o.Add<engine::Rigidbody2D>();
    auto material = std::make_shared<engine::PhysicsMaterial2D>(0.4f, 0.5f);
    if (i % 2) {
      o.Add<engine::CircleCollider2D>(engine::CircleCollider2D::Settings{.radius = 0.25f, .material = material});
    } else {
      o.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = {0.5f, 0.5f}, .material = material});
    }
  }
}

void BM_StressKit(benchmark::State& state) {
  kitParts = static_cast<int>(state.range(0));
  engine::GameDefinition def{.firstScene = "StressKit",
                             .setup = [](engine::Engine& e, const engine::RunOptions&) { e.RegisterScene("StressKit", BuildStressKit); }};
  engine::GameApp app(Options("stress-kit"), def);
  RunScene(state, app);
}
BENCHMARK(BM_StressKit)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_StressKit)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(300);

// The kit's ticks alone, with no frame drawn between them: on this machine the frames are drawn in
// software, which clears the caches the next tick would use, so this shows the tick's own cost.
void BM_StressKitLogic(benchmark::State& state) {
  kitParts = static_cast<int>(state.range(0));
  engine::GameDefinition def{.firstScene = "StressKit",
                             .setup = [](engine::Engine& e, const engine::RunOptions&) { e.RegisterScene("StressKit", BuildStressKit); }};
  engine::GameApp app(Options("stress-kit-logic"), def);
  app.Step(60);
  bench::TickStats stats;
  for (auto _ : state) {
    app.Step(1);
    stats.Add(app.engine().lastTickTimes());
  }
  stats.Report(state);
}
BENCHMARK(BM_StressKitLogic)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_StressSprites(benchmark::State& state) {
  engine::GameDefinition def{.firstScene = "Stress",
                             .setup = [](engine::Engine& e, const engine::RunOptions&) { e.RegisterScene("Stress", BuildStress); }};
  engine::GameApp app(Options("stress"), def);
  RunScene(state, app);
}
BENCHMARK(BM_StressSprites)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
