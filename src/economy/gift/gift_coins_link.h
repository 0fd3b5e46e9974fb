#pragma once
// What a gift box asks of the coin pile it reveals. The pile and the counters it can fly into
// belong to the scene around the box (a mini-game's counter and end popup), so the scene puts a
// link of its own kind on the pile's object; a box whose pile has no link only shows the coins.
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace economy {

class GiftCoinsLink : public engine::Component {
 public:
  /// A counter to fly into is set.
  virtual bool HasCoinFrame() const = 0;
  /// An end popup to pay through is set.
  virtual bool HasResultView() const = 0;
  /// Flies every coin of the pile into the counter, each adding `additionPerObject`.
  virtual void StartMoveTo(int additionPerObject) = 0;
  /// Raised when the last coin has landed.
  virtual engine::Event<>& CompleteMoving() = 0;
  /// Adds `amount` to the player through the end popup, which then ends the game.
  virtual void CollectMiniGameCoinsAndExitNoAnimation(int amount) = 0;
};

}  // namespace economy
