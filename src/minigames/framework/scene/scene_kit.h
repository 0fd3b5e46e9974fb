#pragma once
// What every game's scene is built on: the overlay canvas with the coin frame, the home button and
// its exit popup, the result popup, the stage bar and the pointer hint, and the input that reaches
// them. The generic pieces (pictures, children, the camera) come with it; the hearts
// (hearts_system.h) and the achievements banner (achievements/achievements_banner.h) are the
// framework's own builders.
#include <string>

#include "engine/core/scene.h"
#include "foundation/scene/scene_pieces.h"

namespace engine {
class Canvas;
}  // namespace engine

namespace minigames {

class ActivityProgressBar;
class CoinFrame;
class GameView;
class Helper;
class ResultView;

struct Kit {
  engine::Canvas* canvas = nullptr;
  CoinFrame* coinFrame = nullptr;
  GameView* gameView = nullptr;
  ResultView* result = nullptr;
  Helper* helper = nullptr;
  ActivityProgressBar* bar = nullptr;
};

/// Builds the kit for the game whose stages are in data/minigames/stages/`game`.json.
Kit AddKit(engine::Scene& s, std::string game);

}  // namespace minigames
