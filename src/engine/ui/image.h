#pragma once
// A picture on a canvas: a sprite from a sheet ("ui/panel_popup") stretched over the rectangle,
// sliced by the sprite's margins (panels, bars), tiled, or filled part of the way (loading bars,
// countdown rings). One canvas pixel is one pixel of the sheet's 1920x1080 drawing, so an image at
// its native size looks as drawn.
#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
/// Where the fill starts. Start is the method's usual edge: the left, the bottom, or twelve o'clock.
enum class FillOrigin { Start, Left, Right, Bottom, Top };

class Image : public Graphic {
 public:
  struct Settings {
    /// "sheet/id"; ignored when `spriteRef` is set. Neither: a plain rectangle of the colour.
    std::string sprite{};
    SpriteRef spriteRef{};
    Color color = Color::White();
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Start;
    float fillAmount = 1.0f;
    bool clockwise = true;
    /// Simple and filled: keep the sprite's proportions inside the rectangle.
    bool preserveAspect = false;
    bool raycastTarget = true;
    bool greyscale = false;
  };

  Image() : Image(Settings{}) {}
  explicit Image(Settings s);

  /// A sheet sprite by name; a missing one is logged once and draws nothing.
  void SetSprite(std::string_view name);
  void SetSprite(SpriteRef sprite);
  const std::string& spriteName() const { return name; }
  /// The sprite drawn, or null (none set, or missing).
  const Sprite* sprite() const;

  ImageType type() const { return config.type; }
  void SetType(ImageType t) { config.type = t; }
  float fillAmount() const { return config.fillAmount; }
  void SetFillAmount(float amount);
  void SetFill(FillMethod method, FillOrigin origin = FillOrigin::Start, bool clockwise = true);
  bool preserveAspect() const { return config.preserveAspect; }
  void SetPreserveAspect(bool on) { config.preserveAspect = on; }

  /// The sprite's size in canvas pixels (zero without one).
  glm::vec2 NativeSize() const override;

 private:
  void Draw(DrawList& list, Color color) const override;
  void DrawFilled(DrawList& list, const Sprite* s, const Rect& r, Color color) const;
  Rect Fitted(const Rect& r) const;

  Settings config;
  std::string name;
  mutable SpriteRef resolved;
  mutable float canvasPixelsPerUnit = 100.0f;
  mutable bool looked = false;
};

/// Canvas pixels to one world unit of a sprite: its sheet's pixels to the unit (100 unless said).
float CanvasPixelsPerUnit(const Sprite& sprite);
/// Whether a sheet has a sprite, without logging anything when it has not.
bool SpriteExists(std::string_view name);

}  // namespace engine
