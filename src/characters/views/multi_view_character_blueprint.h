#pragma once
// A friend drawn by several child views, one per facing, of which one shows at a time. A side
// with no view of its own borrows the other side's, mirrored. Most calls go to every child.
#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "characters/views/character_blueprint.h"
#include "engine/core/event.h"

#include "engine/physics/collider.h"

namespace characters {

class MultiViewCharacterBlueprint : public CharacterBlueprint {
 public:
  struct Settings {
    CharacterBlueprint::Settings view{};
    /// The child views, each with its own facing.
    std::vector<engine::Ref<CharacterBlueprint>> bluePrints{};
  };

  MultiViewCharacterBlueprint() = default;
  explicit MultiViewCharacterBlueprint(Settings settings);

  /// A 2D trigger contact with the view began.
  engine::Event<engine::Collider&> ContactEntered;

  using CharacterBlueprint::SetAnimatorParameter;

  void Turn(Orientation orientation) override;
  /// Turns, then shows the new facing's hand when asked, else hides it.
  void Turn(Orientation orientation, bool activateHand);
  void SetAnimatorParameter(const std::string& name, int value) override;
  void SetAnimatorParameter(const std::string& name, bool value) override;
  void SetAnimatorTrigger(const std::string& trigger, bool resetAllTriggers) override;
  void Play(const std::string& animation, bool loop) override;
  void Stop(const std::string& animation) override;
  void Initialize(foundation::CharactersName character) override;
  void SetSkinsManager(characters::SkinsManager& skinsManager) override;
  void RefreshSkin() override;

  /// The child for a facing; a missing side is the other side mirrored; none otherwise.
  CharacterBlueprint* GetCharacterBluePrint(Orientation orientation);
  CharacterBlueprint* ActiveCharacterBlueprint() const { return activeCharacterBlueprint.get(); }
  void SetActiveCharacterBlueprint(CharacterBlueprint* view);
  const std::vector<engine::Ref<CharacterBlueprint>>& bluePrints() const { return children; }

 private:
  void OnCreated() override;
  void OnTriggerEnter(engine::Collider& other) override;

  std::vector<engine::Ref<CharacterBlueprint>> children;
  std::map<Orientation, engine::Ref<CharacterBlueprint>> allCharacterOrientations_;
  engine::Ref<CharacterBlueprint> activeCharacterBlueprint;
  glm::vec3 reflectionVector_{-1.0f, 1.0f, 1.0f};
};

}  // namespace characters
