#pragma once
// The row of lives in the games that can be lost: each miss empties the leftmost full heart, and
// the last one ends the game.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}

namespace minigames {

class HeartsSystem : public engine::Component {
 public:
  struct Settings {
    /// Left to right.
    std::vector<engine::Ref<engine::Image>> hearts{};
    std::string activeHeart = "ui/icon_heart_full";
    std::string notActiveHeart = "ui/icon_heart_empty";
    int countHearts = 3;
  };

  HeartsSystem() = default;
  explicit HeartsSystem(Settings s) : settings(std::move(s)) {}

  /// Shows the row with every life back; the emptied hearts keep their picture.
  void Show();
  void Hide();
  int Hearts() const { return currentHeartsCount; }
  /// True when no lives are left after the call.
  bool LoseHeart();

  engine::Event<> LoseGame;

  engine::Image* heart(size_t i) const { return settings.hearts.at(i).get(); }

 private:
  Settings settings;
  int currentHeartsCount = 0;
};

/// A row of `count` full hearts under `parent`, an overlay canvas, at the top centre.
HeartsSystem& MakeHeartsSystem(engine::Object& parent, int count = 3, std::string name = "Hearts");

}  // namespace minigames
