#pragma once
// What using a thing does for a friend: how much each need fills for a full go (a whole nap in
// the bed, every stage of a mini-game). It sits on an interaction or on a mini-game's stage bar.
#include <string>

#include "characters/needs/characters_needs_controller.h"
#include "engine/core/object.h"

namespace foundation {
class SaveSystem;
}

namespace characters {

class CharacterNeedsAffector : public engine::Component {
 public:
  struct Settings {
    /// Change of each need for a full go.
    NeedValues baseChangeValues;
    /// The need this thing is for; `Joy` when it is for none in particular.
    CharacterNeedType needToFill = CharacterNeedType::Joy;
  };

  CharacterNeedsAffector() = default;
  explicit CharacterNeedsAffector(Settings settings)
      : baseChangeValues(std::move(settings.baseChangeValues)), needToFill(settings.needToFill) {}
  void Construct(CharactersNeedsController& needs, foundation::SaveSystem& save);

  CharacterNeedType NeedToFill() const { return needToFill; }
  /// Fills the friend's needs for the part of a go it finished (0 to 1), and saves them.
  void ChangeValues(CharactersName name, float finishedPercantage);

  NeedValues baseChangeValues;
  CharacterNeedType needToFill = CharacterNeedType::Joy;

 private:
  engine::Ref<CharactersNeedsController> needController;
  engine::Ref<foundation::SaveSystem> saveSystem;
};

}  // namespace characters
