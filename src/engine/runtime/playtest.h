#pragma once
// The playtest driver: plays the real game without a window, on the fixed clock, by pointer input
// only, and looks at it read-only. The command-line driver and the route tests share this class.
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/game_app.h"
#include "engine/runtime/playtest_commands.h"

namespace engine {

struct PlaytestTarget {
  std::string path;
  float x = 0, y = 0, w = 0, h = 0;  // centre and size, window pixels from the top left
};

/// What happened since the previous answer.
struct PlaytestAnswer {
  std::string scene;
  double time = 0;
  std::vector<std::string> events;  // JSON objects {"name","parameter","value"}
  std::vector<std::string> sounds;
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  std::vector<PlaytestTarget> targets;
  bool listedTargets = false;
  bool quit = false;
  std::string ToJson() const;
};

class Playtest {
 public:
  /// `options.headless` is forced on.
  Playtest(RunOptions options, GameDefinition game);
  ~Playtest();
  Playtest(const Playtest&) = delete;
  Playtest& operator=(const Playtest&) = delete;

  bool ok() const { return app.ok(); }
  const std::string& error() const { return app.error(); }
  GameApp& game() { return app; }

  /// Carries out one line of the command language and answers it.
  PlaytestAnswer Run(std::string_view line);
  PlaytestAnswer Run(const playtest::Command& command);

  // The same as typed calls, for route tests.
  PlaytestAnswer Wait(double seconds) { return Run(playtest::Wait{seconds}); }
  PlaytestAnswer Tap(float x, float y) { return Run(playtest::Tap{x, y}); }
  PlaytestAnswer Drag(float x1, float y1, float x2, float y2, double seconds) {
    return Run(playtest::Drag{x1, y1, x2, y2, seconds});
  }
  PlaytestAnswer Down(float x, float y, int finger = 0) { return Run(playtest::Down{x, y, finger}); }
  PlaytestAnswer Move(float x, float y, int finger = 0) { return Run(playtest::Move{x, y, finger}); }
  PlaytestAnswer Up(int finger = 0) { return Run(playtest::Up{finger}); }
  PlaytestAnswer Shot(const std::string& file) { return Run(playtest::Shot{file}); }
  PlaytestAnswer Targets() { return Run(playtest::Targets{}); }
  /// The target whose path ends with `suffix`, if a press could reach it now.
  const PlaytestTarget* FindTarget(std::string_view suffix);
  PlaytestAnswer Quit() { return Run(playtest::Quit{}); }

 private:
  PlaytestAnswer Answer();
  void Ticks(int n);
  void Pointer(int finger, int phase, float x, float y);

  GameApp app;
  std::vector<PlaytestTarget> lastTargets;
  std::vector<std::string> warnings;  // logged since the last answer
  int warningSink = 0;
  bool quitDone = false;
};

}  // namespace engine
