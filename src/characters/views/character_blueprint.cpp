/*
 * Puts one interface over a friend's animation, rig and garments, whichever of these parts the
 * view has. OnCreated fills in the missing references from the view's own object, and the other
 * methods check a reference before using it, so a view without an animator or rig skips those
 * steps. Play and Stop prefer the animator and turn to the armature only without one. The
 * character name and skins manager have to be set before RefreshSkin can dress the rig, and
 * OnSceneStart makes the first such call.
 */
#include "characters/views/character_blueprint.h"

#include <algorithm>

#include "characters/views/character_sprite_resolver.h"
#include "characters/views/skins_manager.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/animation/armature.h"
#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace characters {

using foundation::CharactersName;

void CharacterBlueprint::Construct(characters::SkinsManager& manager) { skinsManager = manager; }

engine::Armature* CharacterBlueprint::AnimationComponent() const { return settings.animationComponent.get(); }
engine::Animator* CharacterBlueprint::Animator() const { return settings.animator.get(); }
engine::Rig* CharacterBlueprint::Skeleton() const { return settings.skeleton.get(); }
engine::Drawable* CharacterBlueprint::Renderer() const { return settings.renderer.get(); }
engine::Object* CharacterBlueprint::HandTransform() const { return settings.handTransform.get(); }
engine::SpriteRenderer* CharacterBlueprint::Shadow() const { return settings.shadow.get(); }

int CharacterBlueprint::AnimationCharacterId() const { return AnimationCharacterId(settings.characterName); }

int CharacterBlueprint::AnimationCharacterId(CharactersName name) {
  switch (name) {
    case CharactersName::Torvik: return 1;
    case CharactersName::Dunmo: return 2;
    case CharactersName::Jelvy: return 3;
    case CharactersName::Grizzet: return 102;
    case CharactersName::Scowlox: return 103;
    case CharactersName::Dabbit: return 4;
    case CharactersName::Lunabel: return 105;
    case CharactersName::Fennaby: return 104;
    case CharactersName::Zindle: return 5;
    // Names without a case, None among them, share 101.
    default: return 101;
  }
}

void CharacterBlueprint::OnCreated() {
  // A view made in code names only what differs; the rest are the components on its own object.
  if (!settings.animationComponent) settings.animationComponent = Get<engine::Armature>();
  if (!settings.animator) settings.animator = Get<engine::Animator>();
  if (!settings.skeleton) settings.skeleton = Get<engine::Rig>();
  if (!settings.renderer) settings.renderer = Get<engine::Drawable>();
  // Taken once at creation, so later scaling does not change it; only SetOriginalScale does.
  if (recordsScale) originalScale = transform().localScale();
}

void CharacterBlueprint::OnSceneStart() {
  RefreshSkin();
  if (auto* shadow = settings.shadow.get()) shadow->SetEnabled(false);
}

void CharacterBlueprint::Turn(Orientation orientation) {
  // The state machine gets the enumerator's number, so Left arrives as 2; the values of
  // Orientation must match its transitions.
  SetAnimatorParameter("direction", static_cast<int>(orientation));
  // The cast is drawn facing right when it walks sideways; the left is its mirror.
  if (auto* rig = settings.skeleton.get()) {
    // Front and Back leave the mirroring as it was: after Left and then Front the rig is still
    // mirrored.
    if (orientation == Orientation::Left) rig->SetFacingLeft(true);
    if (orientation == Orientation::Right) rig->SetFacingLeft(false);
  }
  settings.characterOreintation = orientation;
}

void CharacterBlueprint::SetAnimatorParameter(const std::string& name, int value) {
  if (auto* a = settings.animator.get()) a->SetInt(name, value);
}

void CharacterBlueprint::SetAnimatorParameter(const std::string& name, float value) {
  if (auto* a = settings.animator.get()) a->SetFloat(name, value);
}

void CharacterBlueprint::SetAnimatorParameter(const std::string& name, bool value) {
  auto* a = settings.animator.get();
  if (!a) return;
  // A caller's "walking" is set under both spellings, so a state machine that uses either one
  // reacts.
  if (name == "walking") a->SetBool("Walking", value);
  a->SetBool(name, value);
}

void CharacterBlueprint::SetAnimatorTrigger(const std::string& trigger, bool resetAllTriggers) {
  auto* a = settings.animator.get();
  if (!a) return;
  // Clearing has to come before SetTrigger, or the new trigger would be wiped with the old ones.
  if (resetAllTriggers) ResetAllTriggers();
  a->ResetTrigger(trigger);
  a->SetTrigger(trigger);
}

void CharacterBlueprint::Play(const std::string& animation, bool loop) {
  if (auto* a = settings.animator.get()) {
    if (loop) {
      a->SetBool(animation, true);
    } else {
      a->SetTrigger(animation);
    }
  } else if (auto* armature = settings.animationComponent.get()) {
    // The armature takes a play count: 0 for a looping clip, 1 for a single run.
    armature->Play(animation, loop ? 0 : 1);
  }
}

void CharacterBlueprint::Stop(const std::string& animation) {
  if (auto* a = settings.animator.get()) {
    if (animation.empty()) return;
    // The name may have been started as a bool or as a trigger, and Stop is not told which, so
    // both are cleared.
    a->SetBool(animation, false);
    a->ResetTrigger(animation);
  } else if (auto* armature = settings.animationComponent.get()) {
    // Only the clip now playing is stopped, so a late Stop for an earlier clip does not cut off
    // its successor.
    if (armature->clip() == animation) armature->Stop();
  }
}

void CharacterBlueprint::Initialize(CharactersName character) { settings.characterName = character; }

void CharacterBlueprint::SetSkinsManager(characters::SkinsManager& manager) { skinsManager = manager; }

void CharacterBlueprint::RefreshSkin() {
  // A sprite resolver on the object takes precedence; the rig is dressed only without one, and
  // only once a skins manager is known.
  if (auto* resolver = Get<CharacterSpriteResolver>()) {
    resolver->Reload(false);
  } else if (auto* rig = settings.skeleton.get(); rig && skinsManager) {
    skinsManager->SetSkinsRuntimeFromClotherData(settings.characterName, rig);
  }
}

void CharacterBlueprint::ResetAllTriggers() {
  auto* a = settings.animator.get();
  auto* animation = engine::AnimationSystem::Current();
  // The trigger names come from the controller's definition in the library, so nothing is cleared
  // when the view names no controller or no animation system is running.
  if (!a || !animation || settings.controller.empty()) return;
  auto controller = animation->library().Controller(settings.controller);
  if (!controller) return;
  for (auto& p : controller->parameters) {
    // Bools and numbers keep their values; only triggers are reset.
    if (p.type == engine::ParameterType::Trigger) a->ResetTrigger(p.name);
  }
}

void CharacterBlueprint::ResetAllTriggers(const std::vector<std::string>& names) {
  if (auto* a = settings.animator.get()) {
    for (auto& n : names) a->ResetTrigger(n);
  }
}

void CharacterBlueprint::SetCollidersEnable(bool enabled) {
  for (auto* c : object().GetAll<engine::Collider>()) c->SetEnabled(enabled);
}

void CharacterBlueprint::ShowAsFacing(bool shown) {
  // Made active even when it is to be hidden, because a rig has to keep running to stay in step
  // while its pictures are invisible. Without a rig, the object is switched by the last branch
  // instead.
  object().SetActive(true);
  if (auto* rig = settings.skeleton.get()) {
    rig->SetVisible(shown);
    if (auto* hand = settings.handTransform.get()) hand->SetActive(false);
  } else {
    object().SetActive(shown);
  }
}

}  // namespace characters
