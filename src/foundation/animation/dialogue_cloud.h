#pragma once
// A speech cloud over a friend's head showing one picture: the rope game shows the next move in it.
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"

namespace foundation {

class DialogueCloud : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::SpriteRenderer> icon{};
    /// The icon's drawn size in world units; (0, 0) draws it at `defaultSize`.
    glm::vec2 iconSize{0.0f};
    glm::vec2 defaultSize{1.0f};
  };

  explicit DialogueCloud(Settings settings) : settings(std::move(settings)) {}

  void SetIcon(std::string_view sprite);
  void SetIconSize();
  void SetIconSize(glm::vec2 size);
  void SetActive(bool state);
  void SetActive(bool state, std::string_view sprite);

  glm::vec2 iconSize() const { return settings.iconSize; }

 private:
  Settings settings;
};

}  // namespace foundation
