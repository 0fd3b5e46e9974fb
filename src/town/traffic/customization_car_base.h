#pragma once
// A car that wears parts from the garage: slots for glass, lights, a roof lamp, wheels and the
// like. A part shows its picture in every slot of its kind, over the car's own drawing there.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "foundation/names.h"

#include "engine/render/sprite_renderer.h"
#include "foundation/animation/armature_meshes_manager.h"
#include "foundation/catalogues/cars_customization_repository.h"

namespace town {

class CustomizationCarBase : public engine::Component {
 public:
  /// One spot of the car that takes a part.
  class CustomizedPart {
   public:
    foundation::PartType partType = foundation::PartType::Glass;
    /// Shows the part's picture.
    engine::Ref<engine::SpriteRenderer> spriteRenderer{};
    /// The car's own drawing of the spot, hidden under a part.
    engine::Ref<engine::SpriteRenderer> meshRenderer{};
    /// Where the part's sparkle shows; may be none.
    engine::Ref<engine::Object> posTransform{};

    foundation::PartType PartType() const { return partType; }
    engine::SpriteRenderer* SpriteRenderer() const { return spriteRenderer.get(); }
    engine::SpriteRenderer* MeshRenderer() const { return meshRenderer.get(); }
    engine::Object* PositionTransform() const { return posTransform.get(); }
    void Customize(const std::string& picture, bool meshRendererEnabled);
    void UnCustomize();
  };

  struct Settings {
    engine::Ref<foundation::ArmatureMeshesManager> armatureMeshesManager{};
    foundation::CarType carType = foundation::CarType::Car1;
    std::vector<CustomizedPart> customizeParts{};
  };

  CustomizationCarBase() = default;
  explicit CustomizationCarBase(Settings settings) : settings(std::move(settings)) {}

  /// After a part is put on.
  engine::Event<> OnChangePart;

  virtual void CustomizePart(const foundation::CarCustomizationDetail& detail);
  virtual void Customize(const foundation::CarCustomizationDetail& detail);
  virtual void UnCustomize();
  std::vector<foundation::PartType> GetCustomizationPartTypes() const;
  foundation::CarType CarType() const { return settings.carType; }
  const std::vector<CustomizedPart>& customizeParts() const { return settings.customizeParts; }

 private:
  void OnSceneStart() override;

  Settings settings;
};

}  // namespace town
