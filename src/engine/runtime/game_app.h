#pragma once
// The running game: the engine with all its systems, the data folder, and the frame loop of a
// window or the fixed steps of the playtest driver.
#include <functional>
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/color.h"
#include "engine/runtime/options.h"

namespace engine {

class ManualClock;
}  // namespace engine
union SDL_Event;
namespace engine {

/// What the game itself brings: its scenes and services, and where it starts.
struct GameDefinition {
  std::string firstScene;
  std::function<void(Engine&, const RunOptions&)> setup;
  /// A window shows this sheet picture over this colour first, before anything else is set up,
  /// so the screen has a picture at once while the first place loads.
  std::string firstPicture{};
  Color firstPictureBackground = Color::White();
};

class GameApp {
 public:
  GameApp(RunOptions options, GameDefinition game);
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  /// False when the game cannot run (another instance holds the data folder...); see error().
  bool ok() const { return failure.empty(); }
  const std::string& error() const { return failure; }

  Engine& engine() { return *eng; }
  const RunOptions& options() const { return opts; }

  /// Opens the window and plays until it is closed or a signal asks to stop. Returns the exit code.
  int RunWindowed();
  /// Headless: advances the clock and runs this many ticks, fewer when the game asks to quit.
  void Step(int ticks = 1);
  /// As minimising or closing the window does: the pause callback first, then everything saved.
  void Pause();
  void Resume();
  /// Saves as closing the window does and stops the game.
  void Shutdown();
  /// Shut down, by Shutdown or because the game asked to quit.
  bool hasQuit() const { return stopped; }

 private:
  void Build();
  void HandleEvent(const SDL_Event& ev, bool& quit);

  RunOptions opts;
  GameDefinition def;
  std::string failure;
  struct Platform;
  std::unique_ptr<Platform> platform;
  std::unique_ptr<Engine> eng;
  ManualClock* manualClock = nullptr;
  bool stopped = false;
  std::vector<int64_t> fingers;
};

}  // namespace engine
