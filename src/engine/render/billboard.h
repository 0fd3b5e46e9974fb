#pragma once
// A picture standing in a 3D scene and turned to the camera: a coin over a lane, a beach ball in
// the road, a tree by the roadside. Upright billboards turn about the vertical only, so they stand
// on the ground; facing ones lie flat on the view. The sprite's pivot sits at the object's place,
// its world scale sizes it (a negative x mirrors it), and its rotation is ignored.
//
// It tests depth, so a box in front hides it, and sorts among the flat things farthest first so
// soft edges blend over what is behind. It writes depth only where its alpha passes `alphaCutoff`:
// its see-through corners never hide anything drawn after it.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/color.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

namespace engine {

class Billboard : public Drawable {
 public:
  enum class Facing { Upright, Camera };

  struct Settings {
    /// "sheet/id"; ignored when `spriteRef` is set.
    std::string sprite{};
    SpriteRef spriteRef{};
    Color color = Color::White();
    Facing facing = Facing::Upright;
    float alphaCutoff = 0.5f;
    bool flipX = false;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
  };

  Billboard() = default;
  explicit Billboard(Settings settings);

  void SetSprite(std::string_view name);
  void SetSprite(SpriteRef sprite);
  /// The sprite drawn, or null (none set, or missing).
  const Sprite* sprite() const;
  Color color() const { return config.color; }
  void SetColor(Color c) { config.color = c; }
  Facing facing() const { return config.facing; }
  void SetFacing(Facing f) { config.facing = f; }
  bool flipX() const { return config.flipX; }
  void SetFlipX(bool f) { config.flipX = f; }

  /// The corners it is drawn with for a camera looking along `forward` with `up` as its up
  /// (bottom left, bottom right, top right, top left).
  std::optional<std::array<glm::vec3, 4>> Corners(glm::vec3 forward, glm::vec3 up) const;

 private:
  bool WorldBounds(Bounds& out) const override;
  void Emit(DrawList& list) const override;

  Settings config;
  mutable SpriteRef resolved;
  mutable bool looked = false;
};

}  // namespace engine
