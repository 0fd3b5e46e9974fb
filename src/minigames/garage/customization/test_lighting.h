#pragma once
// A tuning aid for the bay's car lights: while `update` is on it copies the light's colour each
// frame where it can be watched, beside the colour the light was built with.
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/color.h"

namespace engine {
class SpriteRenderer;
}

namespace garage {

class TestLighting : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::SpriteRenderer> light{};
    bool update = false;
  };

  TestLighting() = default;
  explicit TestLighting(Settings s) : settings(std::move(s)) {}

  /// The light's colour now.
  engine::Color color = engine::Color::White();
  /// The colour the light was built with, shared by every light drawn from the same picture.
  engine::Color Scolor = engine::Color::White();

 private:
  void OnCreated() override;
  void Tick() override;

  Settings settings;
  engine::Color built = engine::Color::White();
};

}  // namespace garage
