#pragma once
// A coloured socket on the battery's cover. The plug of its own colour settles in and the current
// runs; a plug of another colour only gets a wrong-sound.
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class Armature;
}

namespace garage {

enum class CableType : int { Green = 0, Red = 1, Yellow = 2 };

class CableItem;

class Cable : public engine::Component {
 public:
  struct Settings {
    garage::CableType cableType = garage::CableType::Green;
    /// Where a connected plug comes to rest.
    engine::Ref<engine::Object> targetCable{};
    /// The plug's scale once it rests there.
    glm::vec3 scalePart{1.0f};
    engine::Ref<engine::Armature> armature{};
  };

  static constexpr float kSettleSeconds = 1.0f;
  static constexpr const char* kCurrentAnimation = "current";

  Cable() = default;
  explicit Cable(Settings s) : settings(std::move(s)) {}

  garage::CableType CableType() const { return settings.cableType; }
  void HandleCompleteScale(CableItem& plug);
  void PlayAnimation(const std::string& name, bool looping);

  engine::Event<> Fix;

 private:
  void OnTriggerEnter(engine::Collider& other) override;

  Settings settings;
};

}  // namespace garage
