#pragma once
// The pizza cutter: four cuts, one after another. A guide shows where the next cut runs; the
// child draws the cutter along it and lets go, and the blade runs the rest of the way by itself.
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "foundation/audio/audio_service.h"
#include "engine/input/pointer_events.h"

namespace engine {
class Animator;
class ParticleEmitter;
}  // namespace engine

namespace foundation {
class AudioService;
}

namespace pizzeria {

/// One cut: where the cutter and its guide start, where the blade ends, the way a drag moves it.
struct CutData {
  glm::vec3 position{0.0f};
  glm::vec3 target{0.0f};
  glm::vec3 direction{0.0f};
};

class CutterObject : public engine::Component,
                     public engine::PointerDownHandler,
                     public engine::PointerUpHandler,
                     public engine::DragHandler {
 public:
  struct Settings {
    std::vector<CutData> cutDatas{};
    /// The guides and the arrows, child k for cut k.
    engine::Ref<engine::Object> guide{};
    engine::Ref<engine::Object> arrows{};
    /// Drags move the cutter only while it is below this y and right of this x.
    float maxValueY = 100.0f;
    float maxValueX = -100.0f;
    engine::Ref<engine::Animator> animatorBlade{};
    engine::Ref<engine::ParticleEmitter> cutParticleSystem{};
    engine::ClipRef cutSound{};
  };

  static constexpr float kCutSeconds = 0.8f;
  static constexpr float kDragStep = 0.01f;

  CutterObject() = default;
  explicit CutterObject(Settings s) : settings(std::move(s)) {}
  void Construct(foundation::AudioService& sound) { soundController = sound; }

  void SetCutData(const CutData& cutData);
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;

  int slice() const { return next; }
  bool cutting() const { return isCutting; }

  engine::Event<> complete;
  engine::Event<int> Cut;

 private:
  void OnActivated() override;
  void CutEnded();
  static void ShowChild(engine::Object* group, int index, bool shown);

  Settings settings;
  engine::Ref<foundation::AudioService> soundController;
  int next = 0;
  glm::vec3 target{0.0f};
  bool isCutting = false;
};

}  // namespace pizzeria
