#include "engine/runtime/game_app.h"

#include <malloc.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>

#include "engine/animation/animation_system.h"
#include "engine/audio/audio_system.h"
#include "engine/runtime/advert_card.h"
#include "engine/services/adverts.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_system.h"
#include "engine/render/asset_store.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "engine/services/services_system.h"
#include "engine/storage/data_folder.h"
#include "engine/ui/control.h"
#include "engine/ui/ui_system.h"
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
  // Pictures are decoded in buffers of many megabytes, on worker threads too. Such buffers always
  // come straight from the system and go back to it when freed; left to itself the allocator would
  // raise that bar after the first one and keep every later buffer's pages after it was freed.
  ::mallopt(M_MMAP_THRESHOLD, 1 << 20);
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
  if (platform->lock.folderReadOnly()) log::Error("{}", platform->lock.error());
  if (opts.assetsDir.empty()) opts.assetsDir = ExecutableDir() + "/assets";

  // The window's first picture starts decoding now, beside the set-up of sound and drawing.
  auto assets = std::make_shared<AssetStore>(opts.assetsDir);
  SpriteRef first;
  if (!opts.headless && !def.firstPicture.empty()) {
    Screen::SetOutputSize({opts.width, opts.height});  // so the sheet is the one the window will draw
    first = assets->FindSprite(def.firstPicture);
    if (first) first->texture->DecodeAhead();
  }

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
  eng->AddSystem<PhysicsSystem>();
  auto& input = eng->AddSystem<InputSystem>();
  input.SetWindowSize(opts.width, opts.height);
  eng->AddSystem<TweenSystem>();
  eng->AddSystem<AnimationSystem>(opts.assetsDir + "/rigs");
  RenderSettings render;
  render.output = opts.headless ? RenderSettings::Output::Offscreen : RenderSettings::Output::Window;
  render.size = {opts.width, opts.height};
  render.assets = std::move(assets);
  auto& drawing = eng->AddSystem<RenderSystem>(render);
  if (!def.firstPicture.empty()) drawing.ShowFirstPicture(def.firstPicture, def.firstPictureBackground);
  if (first && !drawing.window()) first->texture->Unload();  // no window to show it in: its pixels go
  first.reset();
  ShowAdvertCards(drawing, *eng->system<ServicesSystem>());
  eng->AddSystem<UiSystem>();
  // Buttons and popups sound through the game's own sounds.
  SetInterfaceSoundPlayer([](std::string_view name) {
    if (auto* audio = AudioSystem::Find()) audio->PlayInterfaceClip(audio->Clip(std::string(name)));
  });
  if (def.setup) def.setup(*eng, opts);
  eng->Start(opts.scene.empty() ? def.firstScene : opts.scene);
}

void GameApp::Step(int ticks) {
  if (!eng) return;
  for (int i = 0; i < ticks && !stopped; ++i) {
    if (manualClock) manualClock->Advance(kTickSeconds);
    eng->Tick();
    if (eng->quitRequested()) Shutdown();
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

namespace {

bool IsTouch(const SDL_Event& ev) {
  switch (ev.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
    case SDL_KEYDOWN: return true;
    default: return false;
  }
}

// A screen nobody has touched for a while is drawn less often: still alive, but it no longer keeps
// a core busy while the tablet lies on the table. The first touch brings the full rate back at once.
// A picture that would look like the last one is never drawn at all, so a still screen costs
// nothing; what only decorates (sparkles, breathing, clouds) is what keeps asking. Drawn in
// software a picture costs a tenth of a second of processor time, so after 15 s the decorations
// settle to one new pose every five seconds, which keeps the resting game under a twentieth of a core.
int RestingScreenInterval(double secondsSinceTouch) {
  if (secondsSinceTouch < 5.0) return 1;
  if (secondsSinceTouch < 15.0) return 3;
  return 300;
}

// Fingers come with large ids; the game counts them 0 to 9 in the order they touch.
int FingerIndex(std::vector<SDL_FingerID>& fingers, SDL_FingerID id, bool add) {
  for (size_t i = 0; i < fingers.size(); ++i) {
    if (fingers[i] == id) return static_cast<int>(i);
  }
  if (!add) return -1;
  for (size_t i = 0; i < fingers.size(); ++i) {
    if (fingers[i] == 0) {
      fingers[i] = id;
      return static_cast<int>(i);
    }
  }
  if (fingers.size() >= 10) return -1;
  fingers.push_back(id);
  return static_cast<int>(fingers.size() - 1);
}

std::optional<KeyCode> KeyFor(SDL_Keycode k) {
  switch (k) {
    case SDLK_LEFT: return KeyCode::Left;
    case SDLK_RIGHT: return KeyCode::Right;
    case SDLK_UP: return KeyCode::Up;
    case SDLK_DOWN: return KeyCode::Down;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Enter;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_a: return KeyCode::A;
    case SDLK_d: return KeyCode::D;
    case SDLK_w: return KeyCode::W;
    case SDLK_s: return KeyCode::S;
    default: return std::nullopt;
  }
}

}  // namespace

void GameApp::HandleEvent(const SDL_Event& ev, bool& quit) {
  auto* input = eng->system<InputSystem>();
  auto* render = eng->system<RenderSystem>();
  Window* window = render ? render->window() : nullptr;
  glm::vec2 windowSize = window ? glm::vec2(window->size()) : glm::vec2(opts.width, opts.height);
  switch (ev.type) {
    case SDL_QUIT: quit = true; break;
    case SDL_WINDOWEVENT:
      switch (ev.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: Pause(); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: Resume(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          if (input) input->LoseFocus();
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          if (render) render->Invalidate();
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          if (input) input->SetWindowSize(ev.window.data1, ev.window.data2);
          break;
        default: break;
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (input && !ev.key.repeat) {
        if (auto key = KeyFor(ev.key.keysym.sym)) input->FeedKey(*key, ev.type == SDL_KEYDOWN);
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (input && ev.button.button == SDL_BUTTON_LEFT && ev.button.which != SDL_TOUCH_MOUSEID) {
        input->Feed(0, ev.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                    glm::vec2(static_cast<float>(ev.button.x), static_cast<float>(ev.button.y)));
      }
      break;
    case SDL_MOUSEMOTION:
      if (input && (ev.motion.state & SDL_BUTTON_LMASK) && ev.motion.which != SDL_TOUCH_MOUSEID) {
        input->Feed(0, PointerPhase::Move, glm::vec2(static_cast<float>(ev.motion.x), static_cast<float>(ev.motion.y)));
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (!input) break;
      int finger = FingerIndex(fingers, ev.tfinger.fingerId, ev.type == SDL_FINGERDOWN);
      if (finger < 0) break;
      glm::vec2 at(ev.tfinger.x * windowSize.x, ev.tfinger.y * windowSize.y);
      PointerPhase phase = ev.type == SDL_FINGERDOWN ? PointerPhase::Down
                           : ev.type == SDL_FINGERUP ? PointerPhase::Up
                                                     : PointerPhase::Move;
      input->Feed(finger, phase, at);
      if (ev.type == SDL_FINGERUP) fingers[static_cast<size_t>(finger)] = 0;
      break;
    }
    default: break;
  }
}

int GameApp::RunWindowed() {
  if (!ok()) return 1;
  // Touches come as touches only; the mouse is the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGINT, OnSignal);
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  double debt = 0.0;
  auto* render = eng->system<RenderSystem>();
  auto lastTouch = Clock::now();
  while (!stopRequested && !eng->quitRequested()) {
    SDL_Event ev;
    bool quit = false;
    while (SDL_PollEvent(&ev)) {
      if (IsTouch(ev)) lastTouch = Clock::now();
      HandleEvent(ev, quit);
    }
    if (quit) break;
    auto now = Clock::now();
    double elapsed = std::chrono::duration<double>(now - last).count();
    last = now;
    if (eng->paused()) {
      SDL_Delay(50);
      continue;
    }
    if (render) render->SetScreenInterval(RestingScreenInterval(std::chrono::duration<double>(now - lastTouch).count()));
    debt = std::min(debt + elapsed, 0.25);  // after a long stall, catch up at most a quarter second
    int ticks = 0;
    while (debt >= kTickSeconds && ticks < 8 && !eng->quitRequested()) {
      debt -= kTickSeconds;
      if (manualClock) manualClock->Advance(kTickSeconds);
      eng->Tick();
      ++ticks;
    }
    if (ticks == 0) {
      // Nothing is due until the next tick: sleep until then, or until the first event, rather
      // than waking a thousand times a second to ask.
      int wait = std::max(1, static_cast<int>((kTickSeconds - debt) * 1000.0));
      if (SDL_WaitEventTimeout(&ev, wait)) {
        if (IsTouch(ev)) lastTouch = Clock::now();
        HandleEvent(ev, quit);
        if (quit) break;
      }
    }
  }
  Shutdown();
  return 0;
}

}  // namespace engine
