#pragma once
// Sits on the friend's station view: gives the closet's garments the friend's own firefighter
// pieces, and switches the friend's matching pictures to the firefighter set as each is worn.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace characters {
class CharacterBlueprint;
}

namespace firestation {

class FiremanDressing : public engine::Component {
 public:
  struct Settings {
    std::string hat{};
    std::vector<std::string> hatCategories{};
    std::string body{};
    std::vector<std::string> bodyCategories{};
    std::string leftLeg{};
    std::vector<std::string> leftLegCategories{};
    std::string rightLeg{};
    std::vector<std::string> rightLegCategories{};
    /// A whole firefighter outfit on the view, for the party.
    engine::Ref<engine::Object> firemanClothes{};
  };

  static constexpr const char* kLabel = "Firestation";
  static constexpr glm::vec3 kHatScale{0.1f, 0.1f, 0.0f};
  static constexpr glm::vec3 kBodyScale{0.2f, 0.2f, 0.0f};
  static constexpr glm::vec3 kBootScale{0.35f, 0.35f, 0.0f};

  FiremanDressing() = default;
  explicit FiremanDressing(Settings s) : settings(std::move(s)) {}

  void OnClothingStarted();
  void SetDress(engine::Transform& target);
  void TurnOnFireManClothes(bool state);

  const Settings& look() const { return settings; }

 private:
  Settings settings;
  engine::Ref<characters::CharacterBlueprint> character;
};

}  // namespace firestation
