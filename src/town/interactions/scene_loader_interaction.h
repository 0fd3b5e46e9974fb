#pragma once
// A thing that takes a friend into another place: a building's game, the dressing room, the
// apartment's memory game and race track. The friend dropped on it goes there a moment later.
#include "foundation/names.h"
#include "characters/interactions/interaction.h"

namespace town {

class SceneLoaderInteraction : public Interaction {
 public:
  /// The wait between the drop and the new place.
  static constexpr float kLoadDelay = 0.1f;

  struct Settings {
    Interaction::Settings interaction{};
    /// The place it leads to, by the name of its scene.
    foundation::BuildingName sceneName = foundation::BuildingName::UNDEFINED;
  };

  explicit SceneLoaderInteraction(Settings settings)
      : Interaction(std::move(settings.interaction)), sceneName(settings.sceneName) {}

  bool Initiate(engine::Object& initiator) override;
  void StartInteraction(bool resume) override;
  void CancelInteraction() override;

  foundation::BuildingName SceneName() const { return sceneName; }

 protected:
  /// The plain claim of a loader, after the kind's own checks.
  bool LoaderClaim(engine::Object& initiator, characters::StreetCharacterController& controller);
  /// The loader's own start: the go begins and the new place is asked for.
  void LoaderStart(bool resume);

  foundation::BuildingName sceneName;
  bool loading = false;
};

}  // namespace town
