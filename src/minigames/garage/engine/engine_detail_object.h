#pragma once
// An engine part in the child's hand: it follows the finger, and let go over its own place it
// glides in; let go anywhere else it vanishes and goes back to the side list.
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "minigames/garage/engine/engine_detail.h"

namespace engine {
class BoxCollider2D;
class Camera;
class Collider;
class SpriteRenderer;
}  // namespace engine

namespace garage {

class EngineDetailObject : public engine::Component {
 public:
  struct Settings {
    engine::Ref<engine::SpriteRenderer> spriteRenderer{};
    float moveTime = 0.55f;
  };

  EngineDetailObject() = default;
  explicit EngineDetailObject(Settings s) : settings(std::move(s)) {}

  void Init();
  void Show(const std::string& sprite, EngineDetailType type);
  void Release();
  void MoveToPlace();
  void Hide() { object().SetActive(false); }

  void TriggerEntered(engine::Collider& other);
  void TriggerExited(engine::Collider& other);

  EngineDetailType engineDetailType() const { return detailType; }
  bool following() const { return isActive; }
  EngineDetail* place() const;

  engine::Event<EngineDetailObject&> OnStick;
  engine::Event<> OnDrop;

 private:
  void LateTick() override;
  void OnTriggerEnter(engine::Collider& other) override { TriggerEntered(other); }
  void OnTriggerExit(engine::Collider& other) override { TriggerExited(other); }

  Settings settings;
  glm::vec3 mousePosition{0.0f};
  bool isActive = false;
  bool isInit = false;
  engine::Ref<engine::BoxCollider2D> boxCollider2D;
  engine::Ref<EngineDetail> cachedEngineDetail;
  engine::Ref<engine::Camera> mainCamera;
  EngineDetailType detailType = EngineDetailType::Detail1;
};

}  // namespace garage
