#include "engine/ui/button.h"

namespace engine {
namespace {

constexpr std::string_view kPressedSuffix = "_pressed";

}  // namespace

Image* Button::TargetImage() const {
  if (Image* i = settings.target.get()) return i;
  return Get<Image>();
}

void Button::ShowPressed(bool down) {
  Image* image = TargetImage();
  if (!image || down == showingPressed) return;
  showingPressed = down;
  Look look = settings.look;
  if (down) {
    restSprite = image->spriteName();
    restColor = image->color();
    std::string twin = restSprite + std::string(kPressedSuffix);
    if (look == Look::Auto) look = !restSprite.empty() && SpriteExists(twin) ? Look::SpriteSwap : Look::Tint;
    if (look == Look::SpriteSwap) image->SetSprite(twin);
    if (look == Look::Tint) image->SetColor(restColor * settings.pressedTint);
  } else {
    if (look == Look::Auto || look == Look::SpriteSwap) image->SetSprite(restSprite);
    image->SetColor(restColor);
  }
}

void Button::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  ShowPressed(true);
  Press(settings.motion);
  PlayInterfaceSound(settings.sound);
}

void Button::OnPointerUp(PointerEventData&) {
  Release(settings.motion);
  if (!pressed()) ShowPressed(false);
}

void Button::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  OnClick();
}

void Button::OnSubmit() {
  if (!IsInteractable()) return;
  Press(settings.motion);
  Release(settings.motion);
  PlayInterfaceSound(settings.sound);
  OnClick();
}

void Button::ShowUsable(bool usable) {
  if (!settings.greyWhenDisabled) return;
  if (Image* image = TargetImage()) image->SetGreyscale(!usable);
}

}  // namespace engine
