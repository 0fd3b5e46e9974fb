/*
 * Shows and hides the sign by scale alone, leaving its object active throughout. OnCreated stores
 * the built scale and shrinks the sign to nothing, Show grows it back to that scale, and Hide
 * shrinks it again; both share one tween id.
 */
#include "characters/bubbles/interaction_availability_sign.h"

#include "engine/render/sprite_renderer.h"

namespace characters {

void InteractionAvailabilitySign::OnCreated() {
  // Must be read before the next line zeroes it, or Show would have no size to grow to.
  initialScale_ = transform().localScale();
  transform().SetLocalScale(0.0f);
}

void InteractionAvailabilitySign::Show(bool available) {
  if (settings.signContentImage)
    settings.signContentImage->SetSprite(available ? settings.availableSprite : settings.notAvailableSprite);
  // A shrink still under way from the last drop must not undo this showing.
  engine::tween::Cancel(scaling);
  // Starting from zero replays the whole bounce even when the sign is already up.
  transform().SetLocalScale(0.0f);
  scaling = engine::tween::ScaleTo(transform(), initialScale_, kGrowSeconds).Ease(engine::Ease::OutBack).id();
}

void InteractionAvailabilitySign::Hide() {
  // Stops a grow still running, so two tweens never drive the same scale.
  engine::tween::Cancel(scaling);
  scaling = engine::tween::ScaleTo(transform(), 0.0f, kShrinkSeconds).id();
}

}  // namespace characters

namespace characters {

InteractionAvailabilitySign& AddInteractionAvailabilitySign(engine::Object& thing, glm::vec3 localPosition,
                                                            std::string sortingLayer, int sortingOrder) {
  engine::Object& root = thing.CreateChild("AvailabilitySign");
  root.transform().SetLocalPosition(localPosition);
  auto& picture = root.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{
      .sprite = "ui/icon_check", .sortingLayer = std::move(sortingLayer), .sortingOrder = sortingOrder});
  return root.Add<InteractionAvailabilitySign>(InteractionAvailabilitySign::Settings{.signContentImage = picture});
}

}  // namespace characters
