/*
 * Plays the game without a window, one command at a time. Run turns a command into pointer input
 * and ticks, which alone move the game on, then Answer gathers what happened since the previous
 * answer. Once the game has quit, further commands get only an error.
 */
#include "engine/runtime/playtest.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <utility>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/render/render_system.h"
#include "engine/services/analytics.h"
#include "engine/services/services_system.h"

namespace engine {
namespace {

// Set before the app is built, because its constructor already chooses between a window and
// off-screen drawing.
RunOptions Headless(RunOptions o) {
  o.headless = true;
  return o;
}

// Rounds to the nearest whole tick, so a wait under half a tick runs none.
int TicksFor(double seconds) { return static_cast<int>(std::llround(seconds / kTickSeconds)); }

}  // namespace

std::string PlaytestAnswer::ToJson() const {
  nlohmann::ordered_json j;
  j["scene"] = scene;
  // Kept to milliseconds: 1.23456 is written as 1.235.
  j["time"] = std::round(time * 1000.0) / 1000.0;
  j["events"] = nlohmann::ordered_json::array();
  // Each event is already JSON text; parsing it nests it as an object rather than a quoted string.
  for (auto& e : events) j["events"].push_back(nlohmann::ordered_json::parse(e));
  j["sounds"] = sounds;
  j["errors"] = errors;
  j["warnings"] = warnings;
  // An empty list still gets its key when targets were asked for, which tells "none" from "not
  // asked".
  if (listedTargets) {
    j["targets"] = nlohmann::ordered_json::array();
    for (auto& t : targets) {
      j["targets"].push_back({{"path", t.path}, {"x", std::lround(t.x)}, {"y", std::lround(t.y)}, {"w", std::lround(t.w)}, {"h", std::lround(t.h)}});
    }
  }
  return j.dump();
}

// The app is fully built before this body runs. Errors logged until then are dropped here, and
// warnings from the set-up come too early for the sink.
Playtest::Playtest(RunOptions options, GameDefinition game) : app(Headless(std::move(options)), std::move(game)) {
  log::TakeErrors();
  warningSink = log::AddSink([this](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });
}

// The sink holds this object's address, so it must go before the members do.
Playtest::~Playtest() { log::RemoveSink(warningSink); }

void Playtest::Ticks(int n) { app.Step(n); }

void Playtest::Pointer(int finger, int phase, float x, float y) {
  auto* input = app.engine().system<InputSystem>();
  if (!input) return;
  input->Feed(finger, static_cast<PointerPhase>(phase), glm::vec2(x, y));
}

PlaytestAnswer Playtest::Run(std::string_view line) {
  auto parsed = playtest::Parse(line);
  if (auto* message = std::get_if<std::string>(&parsed)) {
    // A line that cannot be parsed runs no ticks. Answer needs an engine, which a failed start
    // never made, hence the blank one.
    PlaytestAnswer a = ok() ? Answer() : PlaytestAnswer{};
    a.errors.push_back(*message);
    return a;
  }
  return Run(std::get<playtest::Command>(parsed));
}

PlaytestAnswer Playtest::Run(const playtest::Command& command) {
  if (!ok() || quitDone) {
    PlaytestAnswer a;
    a.errors.push_back(ok() ? "the game has quit" : error());
    a.quit = quitDone;
    return a;
  }
  // A press, a move and a release each get a tick of their own, as a finger would.
  constexpr int down = static_cast<int>(PointerPhase::Down), move = static_cast<int>(PointerPhase::Move),
                up = static_cast<int>(PointerPhase::Up);
  bool listTargets = false;
  bool quit = false;
  std::visit(
      [&](auto&& c) {
        using C = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<C, playtest::Wait>) {
          Ticks(TicksFor(c.seconds));
        } else if constexpr (std::is_same_v<C, playtest::Tap>) {
          Pointer(0, down, c.x, c.y);
          Ticks(1);
          Pointer(0, up, c.x, c.y);
          Ticks(1);
        } else if constexpr (std::is_same_v<C, playtest::Drag>) {
          // Even a drag of no length in time gets one move. With 4 steps from x 100 to 200 the
          // moves land on 125, 150, 175 and 200, and press and release bring it to 6 ticks.
          int steps = std::max(1, TicksFor(c.seconds));
          Pointer(0, down, c.x1, c.y1);
          Ticks(1);
          for (int i = 1; i <= steps; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(steps);
            Pointer(0, move, c.x1 + (c.x2 - c.x1) * t, c.y1 + (c.y2 - c.y1) * t);
            Ticks(1);
          }
          Pointer(0, up, c.x2, c.y2);
          Ticks(1);
        } else if constexpr (std::is_same_v<C, playtest::Down>) {
          Pointer(c.finger, down, c.x, c.y);
          Ticks(1);
        } else if constexpr (std::is_same_v<C, playtest::Move>) {
          Pointer(c.finger, move, c.x, c.y);
          Ticks(1);
        } else if constexpr (std::is_same_v<C, playtest::Up>) {
          // Lifts the finger without giving a position, unlike the other pointer commands.
          if (auto* input = app.engine().system<InputSystem>()) input->Feed(c.finger, PointerPhase::Up);
          Ticks(1);
        } else if constexpr (std::is_same_v<C, playtest::Shot>) {
          if (auto* render = app.engine().system<RenderSystem>()) {
            if (!render->Screenshot(c.file)) log::Error("the picture could not be written to {}", c.file);
          } else {
            log::Error("no picture to take: the game draws nothing");
          }
        } else if constexpr (std::is_same_v<C, playtest::Targets>) {
          listTargets = true;
        } else if constexpr (std::is_same_v<C, playtest::Pause>) {
          app.Pause();
        } else if constexpr (std::is_same_v<C, playtest::Resume>) {
          app.Resume();
        } else if constexpr (std::is_same_v<C, playtest::Quit>) {
          quit = true;
        }
      },
      command);
  if (quit) {
    // Shutdown saves and stops the game but keeps the engine, so Answer can still read it below.
    app.Shutdown();
  } else if (app.hasQuit()) {
    quit = true;  // the game itself asked to end
  }
  // Remembered so that the next Run is turned away before it touches the game.
  quitDone = quit;
  PlaytestAnswer a = Answer();
  a.quit = quit;
  if (listTargets) {
    a.listedTargets = true;
    // Refilling this list invalidates pointers that FindTarget handed out earlier.
    lastTargets.clear();
    if (auto* input = app.engine().system<InputSystem>()) {
      for (auto& t : input->Targets()) lastTargets.push_back({t.path, t.centre.x, t.centre.y, t.size.x, t.size.y});
    }
    a.targets = lastTargets;
  }
  return a;
}

// The first path with this ending wins: "Button" also finds "Menu/BackButton". The result points
// into lastTargets, so use it before the targets are listed again.
const PlaytestTarget* Playtest::FindTarget(std::string_view suffix) {
  Targets();
  for (auto& t : lastTargets) {
    if (t.path.ends_with(suffix)) return &t;
  }
  return nullptr;
}

PlaytestAnswer Playtest::Answer() {
  PlaytestAnswer a;
  Engine& e = app.engine();
  a.scene = e.hasActiveScene() ? e.activeScene().name() : std::string();
  a.time = e.unscaledGameTime();
  if (auto* services = e.system<ServicesSystem>()) {
    for (auto& ev : services->analytics().TakeEvents()) a.events.push_back(ev.ToJson());
  }
  if (auto* audio = e.system<AudioSystem>()) a.sounds = audio->TakePlayedSounds();
  a.errors = log::TakeErrors();
  // Hands the warnings over and leaves the list empty, so each is reported in one answer only.
  a.warnings = std::exchange(warnings, {});
  return a;
}

}  // namespace engine
