#pragma once
// A game's score, as the score banner follows it: the game tells its score on every change with a
// callback, which the banner calls back with true once the score has reached the target.
#include <functional>

#include "engine/core/event.h"

namespace minigames {

class IScorable {
 public:
  /// Called back with true when the score has reached the target.
  using OnComplete = std::function<void(bool)>;

  virtual ~IScorable() = default;
  virtual engine::Event<int, OnComplete>& OnScoreValueChanged() = 0;
  /// Whether this is the game's score right now; a scene has one at a time.
  virtual bool IsActive() const = 0;
};

}  // namespace minigames
