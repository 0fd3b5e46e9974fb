#pragma once
// A mask: where its sprite (or rectangle) is, renderers set to "visible inside" show and those set
// to "visible outside" hide. It draws nothing itself. By default it acts on every renderer of the
// cameras that see it, or of its sorting group when it is in one; a custom range limits it to the
// renderers sorted after (back layer, back order) and up to (front layer, front order).
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteMask : public Component {
 public:
  struct Settings {
    /// "sheet/id"; or `spriteRef`; or neither, and a rectangle of `rectSize` round the object.
    std::string sprite{};
    SpriteRef spriteRef{};
    glm::vec2 rectSize{0.0f};
    /// Pixels of the sprite with alpha at or under this are not part of the mask.
    float alphaCutoff = 0.2f;
    bool customRange = false;
    std::string backLayer = "Background";
    int backOrder = 0;
    std::string frontLayer = "UI";
    int frontOrder = 0;
  };

  SpriteMask() = default;
  explicit SpriteMask(Settings s);

  const Sprite* sprite() const;
  void SetSprite(std::string_view name);
  void SetSprite(SpriteRef sprite);
  const Settings& settings() const { return config; }

 private:
  friend class RenderSystem;
  bool WorldBounds(Bounds& out) const;
  void EmitShape(DrawList& list) const;
  bool LocalBounds(glm::vec2& min, glm::vec2& max) const;

  Settings config;
  int back[2] = {0, 0};
  int front[2] = {0, 0};
  mutable SpriteRef resolved;
  mutable bool looked = false;
};

}  // namespace engine
