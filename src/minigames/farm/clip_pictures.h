#pragma once
// Shows the pictures a state machine's clips call for: a clip event "Picture" names the sprite the
// object's picture switches to, so a crow flaps, a mole grins and a hen lays without a rig.
#include "engine/animation/animator.h"
#include "engine/animation/rig_data.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"

namespace farm {

class ClipPictures : public engine::Component {
 public:
  static constexpr const char* kEvent = "Picture";

  explicit ClipPictures(engine::Ref<engine::SpriteRenderer> picture) : picture(picture) {}

 private:
  void OnCreated() override {
    if (auto* a = Get<engine::Animator>()) {
      a->OnEvent.Add(*this, [this](const engine::ClipEvent& e) {
        if (e.name == kEvent && picture) picture->SetSprite(e.stringValue);
      });
    }
  }

  engine::Ref<engine::SpriteRenderer> picture{};
};

}  // namespace farm
