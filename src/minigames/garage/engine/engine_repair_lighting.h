#pragma once
// The work lamp over the engine: the engine lights up while the room around it dims.
#include <functional>

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class SpriteRenderer;
}

namespace garage {

class EngineRepairLighting : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::SpriteRenderer> light{};
    engine::Ref<engine::SpriteRenderer> dark{};
    float showingTime = 1.25f;
    /// How dark the room gets.
    float valueOfDark = 0.6f;
  };

  EngineRepairLighting() = default;
  explicit EngineRepairLighting(Settings s) : settings(std::move(s)) {}

  void Show(std::function<void()> onComplete = {});
  void Hide() { object().SetActive(false); }

 private:
  Settings settings;
};

}  // namespace garage
