#pragma once
// A picture in the world: a sprite from a sheet by name ("town/cloud_1") or one made at run time,
// tinted, flipped, greyed, drawn whole, sliced or tiled to a size.
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/color.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Drawable {
 public:
  struct Settings {
    /// "sheet/id"; ignored when `spriteRef` is set.
    std::string sprite{};
    SpriteRef spriteRef{};
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    bool greyscale = false;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// Sliced and tiled: the size in world units (zero: the sprite's own size).
    glm::vec2 size{0.0f};
    MaskInteraction maskInteraction = MaskInteraction::None;
  };

  SpriteRenderer() = default;
  explicit SpriteRenderer(Settings settings);

  /// A sheet sprite by name; a missing one is logged once and draws nothing.
  void SetSprite(std::string_view name);
  void SetSprite(SpriteRef sprite);
  /// The sprite drawn, or null (none set, or missing).
  const Sprite* sprite() const;
  const std::string& spriteName() const { return name; }

  Color color() const { return tint; }
  void SetColor(Color c) { tint = c; }
  bool flipX() const { return mirrorX; }
  void SetFlipX(bool f) { mirrorX = f; }
  bool flipY() const { return mirrorY; }
  void SetFlipY(bool f) { mirrorY = f; }
  bool greyscale() const { return grey; }
  void SetGreyscale(bool g) { grey = g; }
  SpriteDrawMode drawMode() const { return mode; }
  void SetDrawMode(SpriteDrawMode m) { mode = m; }
  /// The drawn size in world units, before the transform.
  glm::vec2 size() const;
  void SetSize(glm::vec2 s) { drawSize = s; }

  /// The drawn rectangle in local units, round the pivot, flips applied.
  bool LocalBounds(glm::vec2& min, glm::vec2& max) const;
  /// A named anchor of the sprite in world space, flips and transform applied.
  std::optional<glm::vec3> AnchorPosition(std::string_view anchor) const;

 private:
  bool WorldBounds(Bounds& out) const override;
  void Emit(DrawList& list) const override;

  std::string name;
  mutable SpriteRef resolved;
  mutable bool looked = false;
  Color tint = Color::White();
  bool mirrorX = false;
  bool mirrorY = false;
  bool grey = false;
  SpriteDrawMode mode = SpriteDrawMode::Simple;
  glm::vec2 drawSize{0.0f};
};

}  // namespace engine
