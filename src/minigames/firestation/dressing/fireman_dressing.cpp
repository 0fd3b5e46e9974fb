/*
 * Prepares the closet's garments and redresses the friend as they are worn. OnClothingStarted has
 * to run first: it makes this component the garments' dresser and stores the friend's view,
 * without which SetDress does nothing. Garments are told apart by their exact object names, drop
 * spots by lower-cased ones.
 */
#include "minigames/firestation/dressing/fireman_dressing.h"

#include <algorithm>
#include <cctype>

#include "characters/views/character_blueprint.h"
#include "characters/views/character_sprite_resolver.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/firestation/dressing/clothes.h"

namespace firestation {

namespace {

std::string Lower(std::string s) {
  // The lambda takes an unsigned char because tolower is undefined for negative values.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

void FiremanDressing::OnClothingStarted() {
  if (auto* view = Get<characters::CharacterBlueprint>()) character = *view;
  for (Clothes* cloth : scene().FindObjectsOfType<Clothes>(false)) {
    engine::Object& o = cloth->object();
    if (auto* box = o.Get<engine::BoxCollider2D>()) box->Destroy();
    cloth->dresser = *this;
    const std::string& name = o.name();
    const std::string* sprite = nullptr;
    glm::vec3 scale{0.0f};
    if (name == Clothes::kHead) {
      sprite = &settings.hat;
      scale = kHatScale;
    } else if (name == Clothes::kWear) {
      sprite = &settings.body;
      scale = kBodyScale;
    } else if (name == Clothes::kBootLeft) {
      sprite = &settings.leftLeg;
      scale = kBootScale;
    } else if (name == Clothes::kBootRight) {
      sprite = &settings.rightLeg;
      scale = kBootScale;
    }
    auto* picture = o.Get<engine::SpriteRenderer>();
    // A garment with any other name keeps its picture and scale, yet still gets a dresser and a
    // new collider.
    if (sprite && picture) {
      picture->SetSprite(*sprite);
      o.transform().SetLocalScale(scale);
    }
    // The new collider takes the size of the new picture.
    engine::BoxCollider2D::Settings box{.isTrigger = true};
    glm::vec2 lo, hi;
    // Bounds from (-1, 0) to (3, 2) give size (4, 2) and offset (1, 1), so the box covers a
    // picture whose pivot is off centre. Without bounds the box keeps its default size.
    if (picture && picture->LocalBounds(lo, hi)) {
      box.size = hi - lo;
      box.offset = (hi + lo) * 0.5f;
    }
    o.Add<engine::BoxCollider2D>(box);
  }
}

void FiremanDressing::SetDress(engine::Transform& target) {
  characters::CharacterBlueprint* view = character.get();
  if (!view) return;
  std::string point = Lower(target.object().name());
  const std::vector<std::string>* categories = nullptr;
  if (point == "headpoint") categories = &settings.hatCategories;
  else if (point == "wearpoint") categories = &settings.bodyCategories;
  else if (point == "leftboot") categories = &settings.leftLegCategories;
  else if (point == "rightboot") categories = &settings.rightLegCategories;
  // "LeftBoot" and "leftboot" both match above; a spot with an unknown name leaves the friend's
  // pictures as they were.
  if (!categories) return;
  if (auto* resolver = view->object().Get<characters::CharacterSpriteResolver>()) resolver->UpdateCategories(*categories, kLabel);
}

void FiremanDressing::TurnOnFireManClothes(bool state) {
  if (auto* clothes = settings.firemanClothes.get()) clothes->SetActive(state);
}

}  // namespace firestation
