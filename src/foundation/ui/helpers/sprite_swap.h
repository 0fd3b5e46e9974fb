#pragma once
// Dresses a toggle in one of two pictures: one while it is on, the other while it is off. The
// picture changes from the first switch on; until then it shows what the scene drew.
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class Toggle;
}

namespace foundation {

class SpriteSwap : public engine::Component {
 public:
  struct Settings {
    std::string inActiveSprite{};
    std::string activeSprite{};
  };

  SpriteSwap() = default;
  explicit SpriteSwap(Settings s) : settings(std::move(s)) {}

  void ChangeSprite(bool state);

 private:
  void OnCreated() override;

  Settings settings;
  engine::Ref<engine::Toggle> toggle{};
};

}  // namespace foundation
