#pragma once
// One cabin of the big wheel: it hangs level while the wheel turns, carries its prize picture and
// number, and shines when its prize is won.
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"

namespace economy {

class CabineView : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::SpriteRenderer> prizeImg{};
    engine::Ref<engine::TextRenderer> countLabel{};
    engine::Ref<engine::Object> shine{};
    float scaleCoef = 1.23f;
    /// The prize picture's width, in sheet pixels.
    float defaultSize = 64.0f;
  };

  CabineView() = default;
  explicit CabineView(Settings s) : settings(std::move(s)) {}

  void Init(const std::string& sprite, int count);
  void ActiveShine(bool active);
  engine::SpriteRenderer* PrizeImage() const { return settings.prizeImg.get(); }

 private:
  void OnCreated() override;
  void LateTick() override;

  Settings settings;
  float startScale = 1.0f;
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace economy
