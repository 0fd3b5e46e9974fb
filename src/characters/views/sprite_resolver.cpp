/*
 * Picks a picture from the sprite library of the rig above this object and shows it in the slot
 * named after the object. Choosing and showing are separate steps: SetCategoryAndLabel only stores
 * the choice, and ResolveSpriteToSpriteRenderer must follow to change the picture. The rig is
 * looked up on each call rather than stored.
 */
#include "characters/views/sprite_resolver.h"

#include "engine/animation/rig.h"

namespace characters {

engine::Rig* SpriteResolver::rig() const { return object().GetInParent<engine::Rig>(); }

void SpriteResolver::OnCreated() {
  if (settings.category.empty()) settings.category = object().name();
}

void SpriteResolver::SetCategoryAndLabel(const std::string& category, const std::string& label) {
  settings.category = category;
  settings.label = label;
}

void SpriteResolver::ResolveSpriteToSpriteRenderer() {
  engine::Rig* r = rig();
  if (!r || settings.category.empty()) return;
  auto attachment = r->Sprite(settings.category, settings.label);
  // A label the library does not have leaves the slot's current picture in place.
  if (!attachment) return;
  // The slot is always the object's own name, even when the category was set to something else.
  r->ShowSprite(object().name(), *attachment);
}

std::vector<std::string> SpriteResolver::GetCategoryLabelNames(const std::string& category) const {
  std::vector<std::string> out;
  engine::Rig* r = rig();
  const engine::RigData* data = r ? r->data() : nullptr;
  if (!data) return out;
  auto it = data->sprites.find(category);
  if (it == data->sprites.end()) return out;
  for (auto& [label, attachment] : it->second) out.push_back(label);
  return out;
}

std::vector<std::string> SpriteResolver::GetCategoryNames() const {
  std::vector<std::string> out;
  engine::Rig* r = rig();
  const engine::RigData* data = r ? r->data() : nullptr;
  if (!data) return out;
  for (auto& [category, labels] : data->sprites) out.push_back(category);
  return out;
}

}  // namespace characters
