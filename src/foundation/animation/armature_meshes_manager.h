#pragma once
// Draw orders and looks for the pictures an armature builds: a car's parts must sit in front of or
// behind each other as the designer ordered, whichever parts it wears now.
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/color.h"
#include "engine/render/sprite_renderer.h"

namespace foundation {

/// A look shared by several pictures: a tint (a car's paint) and whether it is drawn in grey.
struct MeshMaterial {
  engine::Color color = engine::Color::White();
  bool greyscale = false;
};

struct MeshSettings {
  engine::Ref<engine::SpriteRenderer> meshRenderer{};
  int sortingOrder = 0;

  void UpdateMeshSetting() const;
};

struct MeshMaterialSettings {
  engine::Ref<engine::SpriteRenderer> meshRenderer{};
  std::shared_ptr<MeshMaterial> material{};

  /// Gives the picture this look; a tint the picture already carries is kept, passed on to the look.
  void UpdateMeshMaterial() const;
};

class ArmatureMeshesManager : public engine::Component {
 public:
  struct Settings {
    std::vector<MeshSettings> meshSettingsArray{};
    std::vector<MeshMaterialSettings> meshMaterialSettingsArray{};
  };

  explicit ArmatureMeshesManager(Settings settings) : settings(std::move(settings)) {}

  /// Sets every picture's draw order, in list order; the looks are given once, at scene start.
  void UpdateMeshes();

 private:
  void OnSceneStart() override;

  Settings settings;
};

}  // namespace foundation
