/*
 * Builds the navigator's widgets in code: the arrows, the framed face with its marker, and three
 * need rows. The CharacterNavigator component is added last, because its settings refer to widgets
 * that must already exist. The panel is returned inactive, and CharacterNavigator::SetCharacters
 * is what switches it on.
 */
#include "characters/navigator/navigator_panel.h"

#include <string>

#include "characters/navigator/character_navigator.h"
#include "characters/needs/characters_needs_controller.h"
#include "engine/ui/ui_builders.h"
#include "foundation/ui/helpers/bar_slider.h"

namespace characters {
namespace {

using engine::Anchor;
using engine::Object;

constexpr glm::vec2 kPanelSize{380.0f, 170.0f};
constexpr glm::vec2 kFaceSize{124.0f, 124.0f};
constexpr float kSliderWidth = 300.0f;
constexpr float kSliderRow = 80.0f;
constexpr float kMarkerScale = 0.45f;

struct NeedRow {
  engine::Slider& slider;
  engine::Label& value;
};

// One testing slider with its percent to its left, `row` rows above the panel.
NeedRow MakeNeedRow(Object& panel, const char* name, int row) {
  // The fill is the track's first child: the navigator paints it red when the need is empty.
  engine::Slider& slider = foundation::MakeBarSlider(panel, kSliderWidth, name);
  auto& track = *slider.Get<engine::RectTransform>();
  // The extra 1 lifts row 0 clear of the panel's top edge: rows 0, 1 and 2 sit at 80, 160 and 240.
  track.Place(Anchor::TopRight, {-20.0f, kSliderRow * static_cast<float>(row + 1)});
  // The value box hangs on the track and so moves with it. It is made after the bar, so the fill
  // stays child 0, the one CharacterNavigator::FillSlider colours.
  engine::RectTransform& box = engine::MakeRect(track.object(), "Value");
  box.Place(Anchor::Left, {-150.0f, 0.0f}, glm::vec2{140.0f, 50.0f});
  engine::Label& value = engine::MakeLabel(box.object(), "0%", {.size = 34.0f, .color = engine::Color::White(), .outline = 4.0f});
  return {slider, value};
}

}  // namespace

CharacterNavigator& MakeCharacterNavigator(Object& canvas) {
  engine::RectTransform& panel = engine::MakeRect(canvas, "Character Navigator");
  panel.Place(Anchor::BottomRight, {-30.0f, 30.0f}, kPanelSize);

  engine::Button& previous = engine::MakeButton(panel.object(), "ui/button_arrow_left", nullptr, "Previous");
  previous.rect().CentreOn(Anchor::Left, {50.0f, 0.0f});
  engine::Button& next = engine::MakeButton(panel.object(), "ui/button_arrow_right", nullptr, "Next");
  next.rect().CentreOn(Anchor::Right, {-50.0f, 0.0f});

  engine::Image& frame = engine::MakeImage(panel.object(), "ui/slot_character", "Frame");
  frame.rect().CentreOn(Anchor::Centre);
  frame.SetRaycastTarget(false);
  glm::vec2 faceAt{0.0f, -6.0f};
  // If the frame sprite has a portrait anchor, it replaces the default offset, scaled from sprite
  // units to canvas pixels.
  if (const engine::Sprite* s = frame.sprite()) {
    if (auto a = s->Anchor("portrait")) faceAt = *a * engine::CanvasPixelsPerUnit(*s);
  }
  // This portrait is only a starting picture; SetIcon puts the shown friend's small icon in its
  // place.
  engine::Image& face = engine::MakeImage(frame.object(), "cast/portrait_torvik_small", "Face");
  face.rect().CentreOn(Anchor::Centre, faceAt);
  face.rect().SetSizeDelta(kFaceSize);
  face.SetPreserveAspect(true);
  // The button goes on the same object as the face image, because SetIcon finds the image through
  // the button.
  engine::Button& faceButton = face.object().Add<engine::Button>();

  // The little house says "this friend is at the other place"; it takes no taps of its own.
  engine::Image& marker = engine::MakeImage(frame.object(), "ui/button_home", "Elsewhere");
  marker.rect().CentreOn(Anchor::TopRight, {-12.0f, -12.0f});
  marker.transform().SetLocalScale(kMarkerScale);
  marker.SetRaycastTarget(false);
  // Starts hidden; SetIcon shows it when the current friend is not in this place.
  marker.object().SetActive(false);

  NeedRow energy = MakeNeedRow(panel.object(), "Energy", 0);
  NeedRow bathroom = MakeNeedRow(panel.object(), "Bathroom", 1);
  NeedRow satiation = MakeNeedRow(panel.object(), "Satiation", 2);

  CharacterNavigator& navigator = panel.object().Add<CharacterNavigator>(CharacterNavigator::Settings{
      ._characterButton = faceButton,
      ._nextButton = next,
      ._previousButton = previous,
      .energySlider = energy.slider,
      .bathroomSlider = bathroom.slider,
      .satiationSlider = satiation.slider,
      .energyValueText = energy.value,
      .bathroomValueText = bathroom.value,
      .satiationValueText = satiation.value,
      .characterLocationIcon = marker.object(),
  });
  // Hidden until the friends are listed into it.
  panel.object().SetActive(false);
  return navigator;
}

}  // namespace characters
