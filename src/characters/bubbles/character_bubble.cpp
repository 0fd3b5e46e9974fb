#include "characters/bubbles/character_bubble.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/ui/helpers/utils.h"

namespace characters {
namespace {

/// The bob's grow, in seconds; it settles in twice that.
constexpr float kBobSeconds = 0.12f;

/// The picture's size in the world now, or zero when it draws nothing.
glm::vec2 WorldSize(const engine::SpriteRenderer& renderer) {
  glm::vec2 min, max;
  if (!renderer.LocalBounds(min, max)) return glm::vec2(0.0f);
  glm::vec3 scale = glm::abs(renderer.transform().lossyScale());
  return (max - min) * glm::vec2(scale);
}

}  // namespace

void CharacterBubble::OnCreated() {
  MeasureBox();
  // Made showing, it hides until it has a task; made hidden, it is created by its first showing.
  if (!visible) SetVisible(false);
}

void CharacterBubble::SetVisible(bool show) {
  visible = show;
  object().SetActive(show);
}

void CharacterBubble::MeasureBox() {
  if (bubbleContent && origBoundsSize_.x <= 0.0f) origBoundsSize_ = glm::vec3(WorldSize(*bubbleContent), 0.0f);
}

bool CharacterBubble::shown() const { return visible; }

void CharacterBubble::SetBubble(std::shared_ptr<TaskInfo> task) {
  if (!task) {
    Hide();
    return;
  }
  task_ = std::move(task);
  // Made in a scene build, the picture may not have measured yet when the bubble was created.
  MeasureBox();
  if (bubbleContent) {
    engine::SpriteRenderer& content = *bubbleContent;
    content.SetSprite(task_->taskIcon);
    glm::vec2 size = WorldSize(content);
    // Every picture fills the bubble's box on its longer side and keeps its shape.
    if (size.x > 0.0f && size.y > 0.0f) {
      float factor = std::min(origBoundsSize_.x / size.x, origBoundsSize_.y / size.y);
      glm::vec3 scale = content.transform().localScale();
      content.transform().SetLocalScale({scale.x * factor, scale.y * factor, scale.z});
    }
    content.SetColor(task_->needType == CharacterNeedType::Joy ? engine::Color::Hex(kJoyTint)
                                                               : engine::Color{1, 0, 0, 1});
  }
  SetVisible(true);
}

void CharacterBubble::Show() { SetVisible(task_ != nullptr); }

void CharacterBubble::Hide() { SetVisible(false); }

void CharacterBubble::Click() {
  if (visible && task_) task_->Execute();
  engine::log::Info("Bubble clicked through click method");
}

bool CharacterBubble::LeadsElsewhere() const {
  return visible && (dynamic_cast<const BuildingTask*>(task_.get()) || dynamic_cast<const GlobalInteractionTask*>(task_.get()));
}

void CharacterBubble::FriendTapped() {
  if (!LeadsElsewhere()) {
    Click();
    return;
  }
  engine::tween::Cancel(bob);
  transform().SetLocalScale(1.0f);
  bob = engine::tween::Sequence()
            .Append(engine::tween::ScaleTo(transform(), glm::vec3(1.2f), kBobSeconds).Ease(engine::Ease::OutQuad))
            .Append(engine::tween::ScaleTo(transform(), glm::vec3(1.0f), kBobSeconds * 2).Ease(engine::Ease::OutBack))
            .id();
}

void CharacterBubble::MouseReleased() {
  if (foundation::Utils::IsPointerOverUiObject()) return;
  engine::log::Info("Bubble clicked through OnMouseUpMethod method");
  if (visible && task_) task_->Execute();
}

}  // namespace characters

namespace characters {
namespace {

/// Where the picture sits in the bubble sprite, and the box it is fitted into, in world units.
constexpr glm::vec2 kIconCentre{0.30f, 1.02f};
constexpr float kIconScale = 1.1f;
constexpr glm::vec2 kTapBox{1.6f, 1.6f};

}  // namespace

CharacterBubble& AddCharacterBubble(engine::Object& view, const BubblePlacement& placement) {
  engine::Object& root = view.CreateChild("NeedBubble");
  root.transform().SetLocalPosition(placement.localPosition);
  root.CreateChild("Bubble").Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{
      .sprite = "ui/bubble_need", .sortingLayer = placement.sortingLayer, .sortingOrder = placement.sortingOrder});
  engine::Object& icon = root.CreateChild("Content");
  icon.transform().SetLocalPosition({kIconCentre.x, kIconCentre.y, 0.0f});
  icon.transform().SetLocalScale(kIconScale);
  auto& content = icon.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{
      .sprite = "ui/task_joy", .sortingLayer = placement.sortingLayer, .sortingOrder = placement.sortingOrder + 1});
  root.Add<engine::BoxCollider2D>(
      engine::BoxCollider2D::Settings{.size = kTapBox, .offset = kIconCentre, .isTrigger = true});
  return root.Add<CharacterBubble>(CharacterBubble::Settings{.bubbleContent = content});
}

}  // namespace characters
