/*
 * Gives a street decoration its id, its pop-up animation and its sound when pressed.
 * TownBuildingRewardsManager indexes decorations by Id, flies pictures to SpriteTransform and ends
 * a delivery with Show.
 */
#include "economy/book/town_reward.h"

#include "engine/core/tween.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/ui/helpers/utils.h"
#include "town/props/working_object.h"

namespace economy {

// An id left empty is taken from the first sprite's name after the last slash, so
// "town/tree_round" gives "tree_round". It is then kept; if no name is found, the next call tries
// again.
const std::string& TownReward::Id() {
  if (settings.id.empty()) {
    const auto* renderer = object().GetInChildren<engine::SpriteRenderer>(true);
    if (renderer && !renderer->spriteName().empty()) {
      const std::string& sprite = renderer->spriteName();
      auto slash = sprite.rfind('/');
      settings.id = slash == std::string::npos ? sprite : sprite.substr(slash + 1);
    }
  }
  return settings.id;
}

engine::Object& TownReward::SpriteTransform() {
  if (!settings.spriteTransform) settings.spriteTransform = object();
  return *settings.spriteTransform;
}

void TownReward::Show(float time, std::function<void()> onComplete) {
  // The current scale becomes the final size, so call this while the decoration is at its resting
  // scale, not during a pop.
  glm::vec3 size = transform().localScale();
  transform().SetLocalScale(glm::vec3(0.0f));
  object().SetActive(true);
  auto pop = engine::tween::ScaleTo(transform(), size, time).Ease(engine::Ease::OutBack);
  if (onComplete) pop.OnComplete(std::move(onComplete));
}

void TownReward::SetActive(bool active) {
  object().SetActive(active);
}

void TownReward::OnCreated() {
  // A decoration that is also a tappable prop keeps the prop's own sound and collider.
  if (Get<town::WorkingObject>()) return;
  if (!settings.audioSource) settings.audioSource = Get<engine::AudioSource>();
  if (!settings.audioSource) settings.audioSource = object().Add<engine::AudioSource>();
  if (!settings.boxCollider2D) settings.boxCollider2D = Get<engine::BoxCollider2D>();
  // A 3D box collider also counts, so no 2D one is added beside it.
  if (!settings.boxCollider2D && !Get<engine::BoxCollider3D>()) {
    settings.boxCollider2D = object().Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.isTrigger = true});
  }
}

void TownReward::MousePressed() {
  if (settings.clip.empty() || !settings.audioSource) return;
  if (foundation::Utils::IsPointerOverUiObject()) return;
  engine::AudioSource& source = *settings.audioSource;
  // Presses during playback are ignored, so the clip neither restarts nor overlaps itself.
  if (source.isPlaying()) return;
  source.Stop();
  source.PlayOneShot(settings.clip);
}

}  // namespace economy
