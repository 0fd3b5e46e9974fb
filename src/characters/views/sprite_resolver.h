#pragma once
// One picture of a rig chosen by category and label from the rig's sprite library: a garment
// slot shows "outfit_tshirt", "0" (nothing) or "Firestation" by its label.
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class Rig;
}

namespace characters {

class SpriteResolver : public engine::Component {
 public:
  struct Settings {
    /// Empty: the slot's own name.
    std::string category{};
    std::string label{};
  };

  SpriteResolver() = default;
  explicit SpriteResolver(Settings settings) : settings(std::move(settings)) {}

  const std::string& GetCategory() const { return settings.category; }
  const std::string& GetLabel() const { return settings.label; }
  void SetCategoryAndLabel(const std::string& category, const std::string& label);
  /// Puts the label's picture in the slot.
  void ResolveSpriteToSpriteRenderer();
  /// The labels the library has for a category, in its order; none without a rig.
  std::vector<std::string> GetCategoryLabelNames(const std::string& category) const;
  std::vector<std::string> GetCategoryNames() const;

 private:
  void OnCreated() override;
  engine::Rig* rig() const;

  Settings settings;
};

}  // namespace characters
