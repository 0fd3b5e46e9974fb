#pragma once
// The finger on the page: a tap fills a region, a drag draws with a pencil, the zoom tool pans and
// zooms, and a one-finger drag with a bucket pans the page instead of painting. Every stroke ends
// with a paint splash for the buckets, an undo step, and `OnLineEnds` for the progress bar.
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/input/pointer_events.h"
#include "engine/render/particle_emitter.h"
#include "minigames/coloring/tools/brush_collection.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace coloring {

class CanvasController;

class CanvasInputController : public engine::Component,
                              public engine::PointerDownHandler,
                              public engine::PointerUpHandler,
                              public engine::BeginDragHandler,
                              public engine::DragHandler,
                              public engine::EndDragHandler {
 public:
  struct Settings {
    engine::Ref<CanvasController> canvas{};
    engine::Ref<LineConfig> lineConfig{};
    /// The sparkles at the end of a bucket stroke, in a world of their own that `effectCamera`
    /// draws into a picture lying over `effectArea` (the page's window on the screen).
    engine::Ref<engine::ParticleEmitter> paintEffect{};
    engine::Ref<engine::Camera> effectCamera{};
    engine::Ref<engine::RectTransform> effectArea{};
    /// The picture the effect's camera draws into; it and the camera are off while nothing flies.
    engine::Ref<engine::Object> effectPicture{};
  };

  /// A tap with the zoom tool zooms in this much round the finger.
  static constexpr float kZoomStep = 1.6f;
  /// A bucket drag longer than this share of the page's height pans instead of filling.
  static constexpr float kPanShare = 1.0f / 20.0f;
  /// The sparkles of one splash.
  static constexpr int kPaintParticles = 100;
  /// The splash's size against the height its camera sees (its orthographic size).
  static constexpr float kPaintEffectScale = 0.15f;
  /// How far along its camera's view the splash lies.
  static constexpr float kPaintEffectDepth = 20.0f;

  explicit CanvasInputController(Settings s) : settings(std::move(s)) {}

  /// Raised at the end of every stroke the child made, except zoom strokes.
  engine::Event<> OnLineEnds;
  /// Raised where a bucket stroke ended, in screen points, with its colour (the splash).
  engine::Event<glm::vec2, engine::Rgba8> OnPaintSplash;
  /// While true, a bucket stroke's end shows no splash (the wand paints quietly).
  bool PausePaintEffect = false;

  void SetPaintEffect(engine::ParticleEmitter& effect, engine::Camera& camera, engine::RectTransform& area, engine::Object* picture = nullptr);
  /// Throws the splash's sparkles from where the paint effect stands.
  void EmitParticles();
  /// A screen point over the page as a point of the paint effect's world (at `depth`).
  glm::vec3 EffectPoint(glm::vec2 screenPoint, float depth) const;

  /// One whole stroke at a page pixel from elsewhere than the finger (the wand); `events` false
  /// keeps the progress bar out of it.
  void PaintStroke(glm::vec2 pagePoint, bool events);
  /// Turns a bucket drag into a pan once it is long enough.
  void SwitchToMagnifier(glm::vec2 screenPoint);
  bool painting() const { return stroke.has_value(); }

 private:
  struct Stroke {
    glm::vec2 pressScreen{0.0f};
    glm::vec2 lastScreen{0.0f};
    glm::vec2 lastPage{0.0f};
    Brush brush = Brush::None;
    /// The brush to go back to once a pan that replaced it ends.
    std::optional<Brush> restore;
    bool dragged = false;
  };

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void LateTick() override;
  /// Shows or hides the effect's picture and wakes or rests its camera.
  void ShowEffectPicture(bool on);
  void EndStroke(glm::vec2 screenPoint);
  void EndOfStroke(Brush brush, glm::vec2 screenPoint, bool events);
  /// Clears the effect, tints it with the stroke's colour, and throws it where the stroke ended.
  void ShowPaintEffect(glm::vec2 screenPoint, engine::Rgba8 colour);

  Settings settings;
  /// The effect's own sizes and speeds, before they are scaled to its camera.
  std::optional<engine::ParticleEmitter::Settings> paintEffectLook;
  std::optional<Stroke> stroke;
};

}  // namespace coloring
