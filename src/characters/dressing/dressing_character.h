#pragma once
// The friend's picture on the wardrobe side of the card: it turns a garment choice into a change of
// what the child sees. The base draws nothing; its variants dress a rig or a sprite-drawn friend.
#include <string>

#include "engine/core/object.h"
#include "foundation/names.h"

namespace characters {

class DressingCharacter : public engine::Component {
 public:
  struct Settings {
    foundation::CharactersName characterName = foundation::CharactersName::None;
  };

  DressingCharacter() = default;
  explicit DressingCharacter(Settings settings) : settings(settings) {}

  foundation::CharactersName CharacterName() const { return settings.characterName; }

  /// Shows a garment of a group; an empty name means none.
  virtual void UpdateSkin(foundation::ClothesGroup group, const std::string& skin) {
    (void)group;
    (void)skin;
  }
  /// Redraws from the saved clothes.
  virtual void ReloadSkin() {}
  virtual void RemoveSkin(foundation::ClothesGroup group) { (void)group; }
  /// Forgets the parts chosen so far.
  virtual void RestoreDefaultSkin() {}

  void Show(bool state);

 private:
  Settings settings;
};

}  // namespace characters
