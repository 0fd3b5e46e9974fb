#pragma once
// A canvas: the root of a piece of interface, drawn in one of three ways.
//   Overlay  over every camera, in logical screen pixels (the HUD, popups).
//   Camera   on a plane a set distance in front of a camera, drawn by that camera and sorted with
//            what it sees (a board that a character can walk in front of).
//   World    a rectangle in the world like any sprite (a price tag over a stall).
// Overlay and camera canvases scale a reference resolution to the screen: with the default 1920x1080
// matched on height, one canvas pixel is one logical pixel at every aspect, and the width is what
// the aspect gives (1440 at 4:3, 2520 at 21:9).
//
// Canvases sort by sorting layer and then order; overlay canvases always draw (and take presses)
// above the others. A canvas inside another one draws as part of it, where it stands in the tree,
// unless it overrides sorting: then it takes its own place by its own layer and order.
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/handle.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Canvas : public Drawable {
 public:
  enum class Mode { Overlay, Camera, World };

  /// Every canvas that has been active, in the order each first became active (so a scene's in
  /// tree order); gone ones are dropped. Drawing and hit tests look here rather than walk the tree.
  static std::vector<Canvas*> Known();

  struct Settings {
    Mode mode = Mode::Overlay;
    /// Camera mode: the camera it stands before. World mode: the camera presses come through
    /// (empty: the main camera).
    Ref<Camera> camera{};
    /// Camera mode: how far in front of the camera, in world units.
    float planeDistance = 10.0f;
    /// The screen size the interface is drawn for, and how much the height (1) rather than the
    /// width (0) decides the scale.
    glm::vec2 referenceResolution{1920.0f, 1080.0f};
    float matchHeight = 1.0f;
    std::string sortingLayer = "UI";
    int sortingOrder = 0;
    /// A nested canvas: sort by its own layer and order rather than where it stands in its parent.
    bool overrideSorting = false;
  };

  Canvas() : Canvas(Settings{}) {}
  explicit Canvas(Settings s);

  const Settings& settings() const { return config; }
  Mode mode() const;
  /// Draws it another way from now on (a screen's piece of interface moved into the world, say).
  void SetMode(Mode m);
  void SetOverrideSorting(bool on);
  /// Canvas pixels to logical screen pixels (1 for a world canvas).
  float scaleFactor() const;

  /// The nearest enabled canvas above this one, or null for a root canvas.
  Canvas* parentCanvas() const;
  /// The root canvas this one belongs to (itself when it is a root).
  const Canvas& rootCanvas() const;
  /// True for a root canvas and a nested one that overrides sorting: those draw on their own.
  bool drawsOnItsOwn() const;

  /// The camera presses come through (null for an overlay).
  Camera* eventCamera() const;
  /// Where a screen point meets the plane of a transform under this canvas, in that transform's
  /// own space. False when the point's ray misses the plane or the transform is flattened to nothing.
  bool ScreenToLocal(const Transform& t, glm::vec2 screen, glm::vec2& local) const;
  /// A world point under this canvas on the logical screen.
  glm::vec2 WorldToScreen(glm::vec3 world) const;

  /// Lays the canvas out now, whatever changed.
  void RebuildLayout();
  /// Lays it out if anything changed since the last time, or if this is a new tick.
  void EnsureLayout();
  /// The canvas's own rectangle round its pivot: the scaled screen, or its size in the world.
  Rect rootRect() const;

 private:
  friend struct LayoutPass;

  bool WorldBounds(Bounds& out) const override;
  void Emit(DrawList& list) const override;
  void OnActivated() override;
  void OnDeactivated() override;

  /// Places a screen-filling canvas and gives its rectangle; nothing for a world canvas.
  std::optional<Rect> PlaceRoot();

  Settings config;
  uint64_t laidOutFrame = ~uint64_t{0};
  uint64_t laidOutEdits = ~uint64_t{0};
  glm::vec2 laidOutScreen{0.0f};
};

}  // namespace engine
