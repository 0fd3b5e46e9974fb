#pragma once
// How one friend looks in one place: a rig posed by a state machine (or by an armature playing
// clips by name), a shadow and a hand for held things. It turns, animates, is dressed from the save
// and is marked busy while the friend is inside an interaction.
#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "characters/views/skins_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/armature.h"
#include "engine/animation/rig.h"
#include "engine/core/object.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/names.h"

namespace characters {

class CharacterBlueprint : public engine::Component {
 public:
  enum class Orientation : int { Front = 0, Back = 1, Left = 2, Right = 3, All = 4 };

  struct Settings {
    /// Plays clips by name when the view has no state machine.
    engine::Ref<engine::Armature> animationComponent{};
    engine::Ref<engine::Animator> animator{};
    /// The rig that wears the garments.
    engine::Ref<engine::Rig> skeleton{};
    engine::Ref<engine::Drawable> renderer{};
    Orientation characterOreintation = Orientation::Front;
    /// What the friend holds, shown or hidden with the facing.
    engine::Ref<engine::Object> handTransform{};
    foundation::CharactersName characterName = foundation::CharactersName::None;
    engine::Ref<engine::SpriteRenderer> shadow{};
    /// The state machine's name, to know its triggers.
    std::string controller{};
  };

  CharacterBlueprint() = default;
  explicit CharacterBlueprint(Settings settings) : settings(std::move(settings)) {}

  void Construct(characters::SkinsManager& skinsManager);

  Orientation CharacterOrientation() const { return settings.characterOreintation; }
  foundation::CharactersName CharacterName() const { return settings.characterName; }
  engine::Armature* AnimationComponent() const;
  engine::Animator* Animator() const;
  engine::Rig* Skeleton() const;
  engine::Drawable* Renderer() const;
  engine::Object* HandTransform() const;
  engine::SpriteRenderer* Shadow() const;
  /// The number the shared state machines know this friend by ("Char_ID").
  int AnimationCharacterId() const;
  static int AnimationCharacterId(foundation::CharactersName name);
  glm::vec3 OriginalScale() const { return originalScale; }
  void SetOriginalScale(glm::vec3 scale) { originalScale = scale; }
  /// False while the friend is inside an interaction.
  bool Available() const { return available; }
  void SetAvailable(bool value) { available = value; }

  virtual void Turn(Orientation orientation);
  virtual void SetAnimatorParameter(const std::string& name, int value);
  virtual void SetAnimatorParameter(const std::string& name, float value);
  virtual void SetAnimatorParameter(const std::string& name, bool value);
  virtual void SetAnimatorTrigger(const std::string& trigger, bool resetAllTriggers);
  /// A looping animation is a state machine bool, a single one a trigger; without a state machine
  /// the armature plays the clip of that name.
  virtual void Play(const std::string& animation, bool loop);
  virtual void Stop(const std::string& animation);
  virtual void Initialize(foundation::CharactersName character);
  virtual void SetSkinsManager(characters::SkinsManager& skinsManager);
  /// Redraws the garments from the save.
  virtual void RefreshSkin();

  void ResetAllTriggers();
  void ResetAllTriggers(const std::vector<std::string>& names);
  /// Every 2D collider on the view's own object: off while dragged or inside an interaction.
  void SetCollidersEnable(bool enabled);

  // Shown as a facing of a multi view: a rig hides its pictures and plays on; anything else is
  // switched off whole.
  void ShowAsFacing(bool shown);

 protected:
  characters::SkinsManager* Skins() const { return skinsManager.get(); }
  void SetAnimator(engine::Ref<engine::Animator> a) { settings.animator = a; }
  void SetOrientation(Orientation o) { settings.characterOreintation = o; }
  void SetName(foundation::CharactersName n) { settings.characterName = n; }

 private:
  void OnCreated() override;
  void OnSceneStart() override;

  Settings settings;
  engine::Ref<characters::SkinsManager> skinsManager;
  glm::vec3 originalScale{1.0f};
  bool available = true;

 protected:
  /// A multi view records no scale of its own.
  bool recordsScale = true;
};

}  // namespace characters
