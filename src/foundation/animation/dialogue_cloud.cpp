/*
 * Swaps the cloud's picture and sets its size again each time, so pictures of different drawn
 * sizes appear at the same size. The icon must be set before either is done.
 */
#include "foundation/animation/dialogue_cloud.h"

#include <glm/geometric.hpp>

namespace foundation {
namespace {

// Sizes this close to (0, 0) count as unset.
constexpr float kUnsetSquared = 1e-10f;

}  // namespace

void DialogueCloud::SetIcon(std::string_view sprite) {
  settings.icon->SetSprite(sprite);
  SetIconSize();
}

void DialogueCloud::SetIconSize() {
  // Only a pair near (0, 0) falls back to defaultSize: {0, 2} has a squared length of 4 and is
  // used as it stands.
  glm::vec2 size = glm::dot(settings.iconSize, settings.iconSize) < kUnsetSquared ? settings.defaultSize : settings.iconSize;
  settings.icon->SetDrawMode(engine::SpriteDrawMode::Sliced);
  settings.icon->SetSize(size);
}

void DialogueCloud::SetIconSize(glm::vec2 size) {
  settings.iconSize = size;
  SetIconSize();
}

void DialogueCloud::SetActive(bool state) { object().SetActive(state); }

// The picture changes before the object is switched on, so the cloud does not appear with its
// previous one.
void DialogueCloud::SetActive(bool state, std::string_view sprite) {
  SetIcon(sprite);
  SetActive(state);
}

}  // namespace foundation
