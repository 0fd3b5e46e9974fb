#pragma once
// Something a canvas draws: a picture or a text, filling its object's rectangle. A graphic that is a
// pointer target takes presses for its object (and, rising, for the handlers above it); one that is
// not lets them through to whatever is behind.
#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/render/color.h"
#include "engine/render/draw_list.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Graphic : public Component {
 public:
  Color color() const { return tint; }
  void SetColor(Color c) { tint = c; }
  float alpha() const { return tint.a; }
  void SetAlpha(float a) { tint.a = a; }
  bool raycastTarget() const { return target; }
  void SetRaycastTarget(bool on) { target = on; }
  /// Drawn in grey: a locked slot, a button that cannot be pressed yet.
  bool greyscale() const { return grey; }
  void SetGreyscale(bool on) { grey = on; }

  /// The object's rectangle (one is added if the object has none).
  RectTransform& rect() const;
  /// The size it has at its own pixels: a sprite's size, a text's extent.
  virtual glm::vec2 NativeSize() const { return rect().size(); }
  void SetNativeSize();
  /// Whether a point in the object's own space is on the graphic; the whole rectangle by default.
  virtual bool Contains(glm::vec2 local) const { return rect().rect().Contains(local); }

 protected:
  Graphic(Color color, bool raycastTarget, bool greyscale) : tint(color), target(raycastTarget), grey(greyscale) {}

 private:
  friend struct CanvasDrawing;

  /// Adds its quads in world space through the object's transform, in `color` (the graphic's own
  /// colour with the alpha of its canvas groups, or plain white when it draws a mask's shape).
  virtual void Draw(DrawList& list, Color color) const = 0;

  Color tint = Color::White();
  bool target = true;
  bool grey = false;
};

}  // namespace engine
