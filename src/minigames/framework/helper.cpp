#include "minigames/framework/helper.h"

#include "engine/render/camera.h"

#include <set>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/sprite.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_builders.h"
#include "minigames/framework/helper_settings_data.h"

namespace minigames {

void Helper::Construct(HelperSettingsData& settingsData) { helperSettingsData = settingsData; }

std::string Helper::KeyFor(std::string_view id) {
  return engine::ActiveScene().name() + "_" + std::string(id);
}

int Helper::StoredCount(const std::string& key, int fallback) {
  if (!engine::Prefs::HasKey(key)) return fallback;
  // Two reads with different defaults tell a stored whole number from anything else.
  int a = engine::Prefs::GetInt(key, 0);
  if (a != 0 || engine::Prefs::GetInt(key, 1) == 0) return a;
  static std::set<std::string> reported;
  if (reported.insert(key).second) engine::log::Warning("Hint counter {} is not a whole number; counted as unseen", key);
  return fallback;
}

bool Helper::SetHintId(std::string_view id) {
  if (id.empty()) return true;
  std::string key = KeyFor(id);
  if (StoredCount(key, -1) < maxHintTimes) {
    hintId = std::move(key);
    return true;
  }
  return false;
}

void Helper::Show(bool state) {
  if (!state) {
    if (initialScale.x > 0.0f) transform().SetLocalScale(initialScale);
    transform().SetLocalRotation(initialRotation);
    if (!hintId.empty()) engine::Prefs::SetInt(hintId, StoredCount(hintId, 0) + 1);
  }
  object().SetActive(state);
}

glm::vec3 ScreenPointOf(glm::vec3 world) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return world;
  glm::vec3 screen = camera->WorldToScreenPoint(world);
  return {screen.x, screen.y, 0.0f};
}

void Helper::PlaceAt(glm::vec3 position) {
  auto* rect = Get<engine::RectTransform>();
  if (!rect) {
    transform().SetPosition(position);
    return;
  }
  // A hand in a canvas is put where its layout would put it, or the canvas would lay it back out
  // where it hung before (where it was made, the first time it shows). Reading the rectangle above
  // lays the canvas out, so that comes before the hand is moved.
  engine::Rect area{};
  for (engine::Object* o = object().parent(); o; o = o->parent()) {
    if (auto* above = o->Get<engine::RectTransform>(); above && above->enabled()) {
      area = above->rect();
      break;
    }
  }
  transform().SetPosition(position);
  glm::vec2 low = area.min + area.size * rect->anchorMin();
  glm::vec2 high = area.min + area.size * rect->anchorMax();
  glm::vec2 anchor = low + (high - low) * rect->pivot();
  rect->SetAnchoredPosition(glm::vec2(transform().localPosition()) - anchor);
}

void Helper::SetHint(engine::Object& objectToPerform, HelperType helperType, glm::vec3 positionForHelper,
                     std::string id, bool helperAnimation, bool noHintLimit) {
  if (!noHintLimit && !SetHintId(id)) return;
  PlaceAt(positionForHelper);
  Show(true);
  engine::Transform& animated = helperAnimation ? transform() : objectToPerform.transform();
  switch (helperType) {
    case HelperType::Scale:
      currentTween = engine::tween::ScaleTo(animated, helperSettings.scaleFor, time).Loops(-1, engine::Loop::PingPong).id();
      break;
    case HelperType::RotateAround:
      currentTween = engine::tween::RotateBy(animated, helperSettings.rotateAxis * helperSettings.additionToRotation, time)
                         .Loops(-1, engine::Loop::PingPong)
                         .id();
      break;
    case HelperType::UpNDown:
      currentTween = engine::tween::MoveBy(animated, helperSettings.moveFor, time).Loops(-1, engine::Loop::PingPong).id();
      break;
    case HelperType::DragNDrop:
      PlaceAt(objectToPerform.transform().position());
      currentTween = engine::tween::MoveTo(transform(), positionForHelper, time).Loops(-1, engine::Loop::Restart).id();
      break;
  }
}

void Helper::SetHint(engine::Object& objectToScale, std::string id) {
  SetHint(objectToScale, type, objectToScale.transform().position(), std::move(id), false, false);
}

void Helper::SetHint(glm::vec3 position, std::string id) {
  SetHint(object(), type, position, std::move(id), true, false);
}

void Helper::SetHint(glm::vec3 from, glm::vec3 to, std::string id, LoopType loopType) {
  // The slide shows whatever the count says; the count only decides whether this showing is kept.
  SetHintId(id);
  Show(true);
  PlaceAt(from);
  engine::Tween slide = engine::tween::MoveTo(transform(), to, time).Ease(engine::Ease::InOutSine);
  if (loopType == LoopType::Once) {
    engine::Ref<Helper> self = *this;
    slide.OnComplete([self, from] {
      if (self) self->transform().SetPosition(from);
    });
  } else {
    slide.Loops(-1, loopType == LoopType::PingPong ? engine::Loop::PingPong : engine::Loop::Restart);
  }
  currentTween = slide.id();
}

void Helper::ShowAndPlayScaling(std::string id) {
  if (!SetHintId(id)) return;
  object().SetActive(true);
  currentTween = engine::tween::ScaleTo(transform(), helperSettings.scaleFor, time).Loops(-1, engine::Loop::PingPong).id();
}

void Helper::FlipPointer() {
  if (object().childCount() == 0) return;
  glm::vec3 own = transform().localScale();
  object().child(0).transform().SetLocalScale(glm::vec3{-own.x, own.y, 0.0f});
}

void Helper::OnSceneStart() {
  glm::vec3 scale = transform().localScale();
  if (scale.x > 0.0f) initialScale = scale;
  initialRotation = transform().localRotation();
  if (helperSettingsData) maxHintTimes = helperSettingsData->maxHintTimes;
}

void Helper::OnDeactivated() { engine::tween::CancelAll(object()); }

glm::vec2 FingertipShare(const engine::Image& hand) {
  // Where the fingertip lies in the hand picture as drawn, should the sheet be missing.
  constexpr glm::vec2 kDrawnFingertip{20.0f / 191.0f, 18.0f / 204.0f};
  const engine::Sprite* picture = hand.sprite();
  if (!picture || picture->rect.w <= 0 || picture->rect.h <= 0) return kDrawnFingertip;
  return picture->pivot / glm::vec2(static_cast<float>(picture->rect.w), static_cast<float>(picture->rect.h));
}

Helper& MakeHelper(engine::Object& parent, Helper::Settings settings, std::string name) {
  engine::Object& root = parent.CreateChild(std::move(name));
  root.Add<engine::RectTransform>().SetSizeDelta({0.0f, 0.0f});
  engine::Image& hand = engine::MakeImage(root, "ui/hand_pointer", "Hand");
  hand.SetRaycastTarget(false);
  // The fingertip is the picture's own point and the pointer's: the hand reaches up and right of
  // what it shows, and pulses about the fingertip.
  hand.rect().SetPivot(FingertipShare(hand));
  Helper& helper = root.Add<Helper>(settings);
  root.SetActive(false);
  return helper;
}

}  // namespace minigames
