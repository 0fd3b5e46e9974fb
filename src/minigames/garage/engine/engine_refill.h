#pragma once
// The second step at the engine: its oil tank opens and the child pours oil in from the can.
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class Armature;
}

namespace minigames {
class ActionItemBase;
class ActionPointBase;
class Helper;
}  // namespace minigames

namespace garage {

class EngineOilCan;

class EngineRefill : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::Armature> armature{};
    engine::Ref<EngineOilCan> engineOilCan{};
    engine::Ref<engine::Object> oilCanPoint{};
    /// The filler: where the can is dragged to.
    engine::Ref<engine::Object> reachCanPoint{};
    engine::Ref<minigames::Helper> pointerHelper{};
    std::string openEngineAnimation{};
    std::string fillingAnimation{};
  };

  EngineRefill() = default;
  explicit EngineRefill(Settings s) : settings(std::move(s)) {}

  void StartAction();
  void Init();
  void EngineOilCanPointReached(minigames::ActionPointBase& point, minigames::ActionItemBase& item);
  void CompleteActionHandler();

  engine::Event<> OnComplete;

 private:
  Settings settings;
  bool subscribed = false;
};

}  // namespace garage
