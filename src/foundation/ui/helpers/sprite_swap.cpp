/*
 * Registers with the toggle on its own object at creation and changes the image beside it; without
 * a toggle or an image, nothing happens.
 */
#include "foundation/ui/helpers/sprite_swap.h"

#include "engine/ui/image.h"
#include "engine/ui/toggle.h"

namespace foundation {

void SpriteSwap::OnCreated() {
  auto* t = Get<engine::Toggle>();
  if (!t) return;
  toggle = *t;
  t->OnValueChanged.Add(*this, [this](bool on) { ChangeSprite(on); });
}

void SpriteSwap::ChangeSprite(bool state) {
  engine::Toggle* t = toggle.get();
  auto* image = t ? t->Get<engine::Image>() : nullptr;
  if (image) image->SetSprite(state ? settings.activeSprite : settings.inActiveSprite);
}

}  // namespace foundation
