/*
 * Builds the progress bar as a small canvas in the world, parented to the thing, with a frame
 * panel that holds the fill panel.
 */
#include "town/interactions/interaction_parts.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui_builders.h"

namespace town {
namespace {
// The bar is drawn in the interface sheet's pixels and shown at the street's hundred to a unit.
constexpr float kPixelsToWorld = 0.01f;
// At the scale above, the bar is 2.0 by 0.44 units. The inset is taken off both sides, so the fill
// is 180 by 28 pixels.
constexpr glm::vec2 kBarSize{200.0f, 44.0f};
constexpr glm::vec2 kFillInset{10.0f, 8.0f};
}  // namespace

engine::Image& AddProgressBar(engine::Object& thing, glm::vec2 at) {
  engine::Canvas& canvas = engine::MakeCanvas(thing.scene(), "Progress",
                                              engine::Canvas::Settings{.mode = engine::Canvas::Mode::World, .sortingLayer = "Effects"});
  engine::Object& root = canvas.object();
  root.SetParent(&thing, false);
  root.transform().SetLocalPosition({at.x, at.y, 0.0f});
  root.transform().SetLocalScale(kPixelsToWorld);
  root.Get<engine::RectTransform>()->SetSizeDelta(kBarSize);
  engine::Image& frame = engine::MakePanel(root, "ui/loading_bar_frame", kBarSize, "Bar");
  engine::Image& fill = engine::MakePanel(frame.object(), "ui/loading_bar_fill", kBarSize - 2.0f * kFillInset, "Fill");
  fill.SetType(engine::ImageType::Filled);
  fill.SetFill(engine::FillMethod::Horizontal);
  fill.SetFillAmount(0.0f);
  // Hiding the frame hides the fill inside it, so showing the bar means activating the fill's
  // parent.
  frame.object().SetActive(false);
  return fill;
}

}  // namespace town
