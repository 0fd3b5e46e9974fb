#include "characters/bubbles/interaction_availability_sign.h"

#include "engine/render/sprite_renderer.h"

namespace characters {

void InteractionAvailabilitySign::OnCreated() {
  initialScale_ = transform().localScale();
  transform().SetLocalScale(0.0f);
}

void InteractionAvailabilitySign::Show(bool available) {
  if (settings.signContentImage)
    settings.signContentImage->SetSprite(available ? settings.availableSprite : settings.notAvailableSprite);
  // A shrink still under way from the last drop must not undo this showing.
  engine::tween::Cancel(scaling);
  transform().SetLocalScale(0.0f);
  scaling = engine::tween::ScaleTo(transform(), initialScale_, kGrowSeconds).Ease(engine::Ease::OutBack).id();
}

void InteractionAvailabilitySign::Hide() {
  engine::tween::Cancel(scaling);
  scaling = engine::tween::ScaleTo(transform(), 0.0f, kShrinkSeconds).id();
}

}  // namespace characters
