#pragma once
// The root of the helicopter's island: it names the stranded friends, the fires and the helicopter
// the rescue wires together.
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace firestation {

class Helicopter;
class NotSavingCharacterHelicopter;
class PressedFire;

class SkyObject : public engine::Component {
 public:
  struct Settings {
    std::vector<engine::Ref<NotSavingCharacterHelicopter>> characters{};
    std::vector<engine::Ref<PressedFire>> fires{};
    engine::Ref<Helicopter> helicopter{};
  };

  SkyObject() = default;
  explicit SkyObject(Settings s) : characters(std::move(s.characters)), fires(std::move(s.fires)), helicopter(s.helicopter) {}

  std::vector<engine::Ref<NotSavingCharacterHelicopter>> characters;
  std::vector<engine::Ref<PressedFire>> fires;
  engine::Ref<Helicopter> helicopter;
};

}  // namespace firestation
