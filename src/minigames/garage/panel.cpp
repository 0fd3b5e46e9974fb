/*
 * Fills the strip with cards and swaps a card for its world picture while it is dragged. Show
 * builds the cards from templates and keeps handles to them, and Hide destroys those that are left
 * and empties the list.
 */
#include "minigames/garage/panel.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace garage {

void DraggableUIItem::Destroy() { object().Destroy(); }

void DraggableUIItem::DroppedToTarget(engine::Transform& target) { InteractableElement::DroppedToTarget(target); }

void DraggableUIItem::HandleBeginDrag() {
  parts.spriteItem->Show();
  parts.picture->SetEnabled(false);
}

void DraggableUIItem::HandPointerUp() {
  InteractableElement::HandPointerUp();
  parts.spriteItem->Hide();
  parts.picture->SetEnabled(true);
}

void Panel::Show(const std::vector<CardTemplate>& draggableUIItems, bool active) {
  engine::log::Info("Show");
  object().SetActive(true);
  engine::Object& content = settings.content ? *settings.content : object();
  for (const auto& make : draggableUIItems) {
    DraggableUIItem& card = make(content);
    card.SetActiveMove(active);
    items.emplace_back(card);
  }
  // Cards add up over repeated calls until Hide, so listeners get the whole strip, not just the
  // new cards.
  if (!items.empty()) OnShowPanel(items);
}

void Panel::Hide() {
  object().SetActive(false);
  // A card put on its target has gone already.
  for (auto& card : items)
    if (auto* c = card.get()) c->object().Destroy();
  items.clear();
}

void Panel::OnActivated() {
  // A strip without a pivot stays where its scene put it.
  auto* pivot = settings.pivot.get();
  engine::Camera* camera = engine::Camera::main();
  if (!pivot || !camera) return;
  // The corner at full target width gives the right edge; only its x is used, while the pivot
  // keeps its y.
  glm::vec3 edge = camera->ScreenToWorldPoint({camera->targetSize().x, camera->targetSize().y, 0.0f});
  glm::vec3 at = pivot->transform().position();
  pivot->transform().SetPosition({edge.x, at.y, 0.0f});
}

}  // namespace garage
