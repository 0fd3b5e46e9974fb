/*
 * Scales the root by the smaller of the two room-to-need ratios, never above 1, and writes only
 * when something differs, so fitting after every tick does not keep asking for a new layout.
 */
#include "engine/ui/screen_fit.h"

#include <algorithm>

namespace engine {

void ScreenFit::Fit() {
  auto* root = object().Get<RectTransform>();
  RectTransform* window = config.window.get();
  Object* parent = object().parent();
  auto* around = parent ? parent->Get<RectTransform>() : nullptr;
  if (!root || !window || !around) return;
  glm::vec2 room = around->rect().size;
  glm::vec2 needs = window->size() + 2.0f * config.margin;
  if (room.x <= 0.0f || room.y <= 0.0f || needs.x <= 0.0f || needs.y <= 0.0f) return;
  float s = std::min({1.0f, room.x / needs.x, room.y / needs.y});
  if (s == current && root->sizeDelta() == room / s - room) return;
  current = s;
  // With anchors spread over the parent, room 1000 and needs 1250 give s = 0.8 and a delta of 250:
  // a root 1250 wide, drawn 1000 wide.
  root->SetSizeDelta(room / s - room);
  transform().SetLocalScale({s, s, 1.0f});
}

}  // namespace engine
