#pragma once
// The firefighter's closet: four garments to put on the friend. When the last one is worn the
// stars burst, and a moment later the dressing is done.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace minigames {
class Helper;
}

namespace firestation {

class Clothes;

class Closet : public engine::Component {
 public:
  struct Settings {
    std::vector<engine::Ref<Clothes>> clothers{};
    engine::Ref<engine::Object> starsParticles{};
    engine::Ref<minigames::Helper> pointerHelper{};
  };

  static constexpr float kCompleteDelay = 2.0f;
  static constexpr float kSetActiveDelay = 0.5f;

  Closet() = default;
  explicit Closet(Settings s) : settings(std::move(s)) {}

  void HandleSetWear(Clothes& cloth);
  void SetActiveClothes(bool active);
  engine::Routine CallbackSetActive(bool active);
  size_t left() const { return settings.clothers.size(); }

  engine::Event<> SetWear;
  engine::Event<> WearDown;
  engine::Event<> Complete;

 private:
  void OnSceneStart() override;
  engine::Routine CompleteLater();

  Settings settings;
};

}  // namespace firestation
