/*
 * Turns pointer and submit events into a pressed look, a motion, a sound and OnClick. Pointer down
 * starts the press and pointer up undoes it, while the click arrives as a separate event that
 * checks again whether the button is usable. Submit does it all in one call, without the pressed
 * look.
 */
#include "engine/ui/button.h"

namespace engine {
namespace {

constexpr std::string_view kPressedSuffix = "_pressed";

}  // namespace

Image* Button::TargetImage() const {
  if (Image* i = config.target.get()) return i;
  return Get<Image>();
}

void Button::ShowPressed(bool down) {
  Image* image = TargetImage();
  // A repeated press must stop here, or the pressed sprite and tint would be saved as the resting
  // ones.
  if (!image || down == showingPressed) return;
  showingPressed = down;
  Look look = config.look;
  if (down) {
    restSprite = image->spriteName();
    restColor = image->color();
    std::string twin = restSprite + std::string(kPressedSuffix);
    if (look == Look::Auto) look = !restSprite.empty() && SpriteExists(twin) ? Look::SpriteSwap : Look::Tint;
    if (look == Look::SpriteSwap) image->SetSprite(twin);
    if (look == Look::Tint) image->SetColor(restColor * config.pressedTint);
  } else {
    if (look == Look::Auto || look == Look::SpriteSwap) image->SetSprite(restSprite);
    image->SetColor(restColor);
  }
}

void Button::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  ShowPressed(true);
  Press(config.motion);
  PlayInterfaceSound(config.sound);
}

void Button::OnPointerUp(PointerEventData&) {
  // Usability is not checked, so a button disabled while held still returns to rest.
  Release(config.motion);
  if (!pressed()) ShowPressed(false);
}

void Button::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  OnClick();
}

void Button::OnSubmit() {
  if (!IsInteractable()) return;
  Press(config.motion);
  Release(config.motion);
  PlayInterfaceSound(config.sound);
  OnClick();
}

void Button::ShowUsable(bool usable) {
  if (!config.greyWhenDisabled) return;
  if (Image* image = TargetImage()) image->SetGreyscale(!usable);
}

}  // namespace engine
