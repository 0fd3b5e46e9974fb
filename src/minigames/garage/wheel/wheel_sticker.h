#pragma once
// A tyre sticker in the child's hand: it follows the finger, and let go over an open hole it
// flies in and patches it; let go anywhere else it is dropped.
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "minigames/garage/wheel/nail_triggered_object.h"

namespace engine {
class BoxCollider2D;
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace garage {

class NailHole;
class WheelRepair;

class WheelSticker : public NailTriggeredObject {
 public:
  struct Settings {
    engine::Ref<engine::SpriteRenderer> spriteRenderer{};
    float moveTime = 0.4f;
    engine::Ref<WheelRepair> wheelRepair{};
  };

  WheelSticker() = default;
  explicit WheelSticker(Settings s) : settings(std::move(s)) {}

  void Init();
  void Show(const std::string& sprite);
  void Release();
  void TriggeredNailHandler(NailHole& nail) override;
  void MoveToHole();
  void Hide() { object().SetActive(false); }
  bool following() const { return isActive; }
  NailHole* hole() const;

  engine::Event<> OnStick;
  engine::Event<> OnDrop;

 private:
  void LateTick() override;
  void OnTriggerExit(engine::Collider& other) override;

  Settings settings;
  bool isActive = false;
  bool isInit = false;
  glm::vec3 mousePosition{0.0f};
  engine::Ref<engine::BoxCollider2D> boxCollider2D;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<NailHole> cachedNailHole;
};

}  // namespace garage
