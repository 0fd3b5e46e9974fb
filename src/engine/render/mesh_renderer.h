#pragma once
// A mesh in the world: a box, a wheel, a road. Drawn depth-tested with the scene's light, with its
// own vertex colours times a tint, and optionally a picture: a sheet sprite (the mesh's uv 0..1
// spans the sprite's rectangle) or a whole texture. A tint with alpha under 1, or `seeThrough`,
// makes it blend and sort with the flat things instead of hiding what lies behind it.
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/color.h"
#include "engine/render/drawable.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {

class MeshRenderer : public Drawable {
 public:
  struct Settings {
    MeshRef mesh{};
    Color color = Color::White();
    /// "sheet/id"; ignored when `spriteRef` or `texture` is set.
    std::string sprite{};
    SpriteRef spriteRef{};
    std::shared_ptr<Texture> texture{};
    /// Unlit meshes show their colours as they are.
    bool lit = true;
    bool seeThrough = false;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
  };

  MeshRenderer() = default;
  explicit MeshRenderer(Settings settings);

  const MeshRef& mesh() const { return config.mesh; }
  void SetMesh(MeshRef mesh) { config.mesh = std::move(mesh); }
  Color color() const { return config.color; }
  void SetColor(Color c) { config.color = c; }
  bool lit() const { return config.lit; }
  void SetLit(bool on) { config.lit = on; }
  /// A sheet sprite by name; a missing one is logged once and the mesh draws untextured.
  void SetSprite(std::string_view name);
  void SetTexture(std::shared_ptr<Texture> texture);
  /// The pixels of the picture it draws: its texture's size, else its sprite's rectangle; zero for none.
  glm::ivec2 pictureSize() const;
  /// Solid meshes hide what is behind them; see-through ones blend.
  bool solid() const { return !config.seeThrough && config.color.a >= 1.0f; }

 private:
  bool WorldBounds(Bounds& out) const override;
  void Emit(DrawList& list) const override;
  glm::vec3 SortPoint() const override;
  const Sprite* sprite() const;

  Settings config;
  mutable SpriteRef resolved;
  mutable bool looked = false;
};

}  // namespace engine
