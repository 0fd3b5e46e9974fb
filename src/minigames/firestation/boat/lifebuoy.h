#pragma once
// The ring the boat throws on its rope. It notices which friend in the water it covers; what
// counts is who is under it when it lands.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class SpriteRenderer;
}

namespace firestation {

class NotSaveCharacterInWater;

class Lifebuoy : public engine::Component {
 public:
  struct Settings {
    /// The back and front halves of the ring, so a friend can sit inside it.
    engine::Ref<engine::SpriteRenderer> spriteRenderer{};
    engine::Ref<engine::SpriteRenderer> frontSpriteRenderer{};
  };

  Lifebuoy() = default;
  explicit Lifebuoy(Settings s) : settings(std::move(s)) {}

  /// The friend under the ring when that friend takes it, else null.
  NotSaveCharacterInWater* isHitOnCharacter();
  void SetSortingOrder(int order);
  void Destroy();

  engine::SpriteRenderer* back() const { return settings.spriteRenderer.get(); }
  engine::SpriteRenderer* front() const { return settings.frontSpriteRenderer.get(); }
  NotSaveCharacterInWater* covering() const { return character.get(); }

  engine::Event<> OnDestroyLifesaver;

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  Settings settings;
  engine::Ref<NotSaveCharacterInWater> character{};
};

}  // namespace firestation
