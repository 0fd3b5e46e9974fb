#include "engine/runtime/game_app.h"

#include <SDL2/SDL.h>

#include <atomic>
#include <csignal>
#include <filesystem>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/services/services_system.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/instance_lock.h"
#include "engine/storage/prefs.h"

namespace engine {
namespace {

std::atomic<bool> stopRequested{false};

void OnSignal(int) { stopRequested = true; }

DateTime DefaultPlaytestDate() { return *DateTime::Parse("2027-01-04T09:00:00+00:00"); }

}  // namespace

struct GameApp::Platform {
  std::filesystem::path dataFolder;
  InstanceLock lock;
};

GameApp::GameApp(RunOptions options, GameDefinition game)
    : opts(std::move(options)), def(std::move(game)), platform(std::make_unique<Platform>()) {
  Build();
}

GameApp::~GameApp() {
  if (eng && !stopped) Shutdown();
  eng.reset();
}

void GameApp::Build() {
  platform->dataFolder = ChooseDataFolder(opts.dataDir);
  std::string why;
  if (!MakeDataFolder(platform->dataFolder, why)) {
    failure = why;
    return;
  }
  platform->lock = AcquireInstanceLock(platform->dataFolder);
  if (!platform->lock) {
    failure = platform->lock.error();
    return;
  }
  if (opts.assetsDir.empty()) opts.assetsDir = ExecutableDir() + "/assets";

  EngineSettings settings;
  settings.seed = opts.seed;
  if (opts.headless || opts.now) {
    auto clock = std::make_unique<ManualClock>(opts.now ? *opts.now : DefaultPlaytestDate());
    manualClock = clock.get();
    settings.clock = std::move(clock);
  }
  eng = std::make_unique<Engine>(std::move(settings));
  eng->AddSystem<PreferenceSystem>(platform->dataFolder);
  eng->AddSystem<ServicesSystem>(ServicesSettings{.dataFolder = platform->dataFolder});
  eng->AddSystem<AudioSystem>(AudioSystem::Settings{.assetsDir = opts.assetsDir, .device = !opts.headless});
  if (def.setup) def.setup(*eng, opts);
  eng->Start(opts.scene.empty() ? def.firstScene : opts.scene);
}

void GameApp::Step(int ticks) {
  if (!eng) return;
  for (int i = 0; i < ticks; ++i) {
    if (manualClock) manualClock->Advance(kTickSeconds);
    eng->Tick();
  }
}

void GameApp::Pause() {
  if (eng) eng->SetPaused(true);
}

void GameApp::Resume() {
  if (eng) eng->SetPaused(false);
}

void GameApp::Shutdown() {
  if (!eng || stopped) return;
  eng->SetPaused(true);
  if (auto* prefs = eng->system<PreferenceSystem>()) prefs->store().Save();
  stopped = true;
}

int GameApp::RunWindowed() {
  if (!ok()) return 1;
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGINT, OnSignal);
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  double debt = 0.0;
  while (!stopRequested) {
    SDL_Event ev;
    bool quit = false;
    while (SDL_PollEvent(&ev)) {
      if (ev.type == SDL_QUIT) quit = true;
      if (ev.type == SDL_WINDOWEVENT) {
        if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED || ev.window.event == SDL_WINDOWEVENT_HIDDEN) Pause();
        if (ev.window.event == SDL_WINDOWEVENT_RESTORED || ev.window.event == SDL_WINDOWEVENT_SHOWN) Resume();
      }
    }
    if (quit) break;
    auto now = Clock::now();
    double elapsed = std::chrono::duration<double>(now - last).count();
    last = now;
    if (eng->paused()) {
      SDL_Delay(50);
      continue;
    }
    debt = std::min(debt + elapsed, 0.25);  // after a long stall, catch up at most a quarter second
    int ticks = 0;
    while (debt >= kTickSeconds && ticks < 8) {
      debt -= kTickSeconds;
      if (manualClock) manualClock->Advance(kTickSeconds);
      eng->Tick();
      ++ticks;
    }
    if (ticks == 0) SDL_Delay(1);
  }
  Shutdown();
  return 0;
}

}  // namespace engine
