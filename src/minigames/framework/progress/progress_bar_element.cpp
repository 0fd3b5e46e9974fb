/*
 * Draws one stage cell from three layers: the object's own image as the outline colour, the
 * container plate inset over it, and the stage icon with its check mark. Init must run first to
 * set the pictures, colours and starting state; SetState later records progress and turns the tick
 * on. The icon's alpha belongs to SetCheckMark, and the other colour changes preserve it.
 */
#include "minigames/framework/progress/progress_bar_element.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace minigames {

using StageState = ProgressBarElement::StageState;

const char* StageStateName(StageState state) {
  switch (state) {
    case StageState::NOT_FINISHED: return "NOT_FINISHED";
    case StageState::IN_PROGRESS: return "IN_PROGRESS";
    case StageState::FINISHED: return "FINISHED";
  }
  // Reached only by a value outside the enum, such as a cast integer.
  return "";
}

void ProgressBarElement::Init(const std::string& /*name*/, const std::string& stageIconSprite, StageState newState,
                              engine::Color stageIconColor, engine::Color stageIconBackgroundColor,
                              engine::Color stageIconBackgroundOutlineColor, float stageIconBackgroundOutlineSize) {
  background = Get<engine::Image>();
  SetStageSprite(stageIconSprite);
  state = newState;
  // Comes before the icon is tinted, because the tint below copies the alpha set here. A cell
  // built FINISHED with a white tint ends at {1, 1, 1, 0.5}; the other way round works only if the
  // tint's own alpha is ignored.
  SetCheckMark(state == StageState::FINISHED);
  if (background) background->SetPreserveAspect(true);
  settings.stageIcon->SetPreserveAspect(true);
  settings.checkMark->SetPreserveAspect(true);
  settings.checkMark->SetSprite(settings.checkMarkSprite);
  engine::Color c = stageIconColor;
  c.a = settings.stageIcon->color().a;  // the tick decides how see-through the picture is
  settings.stageIcon->SetColor(c);
  engine::Image& plate = *settings.container;
  plate.SetColor(stageIconBackgroundColor);
  // With an outline size of 4 the plate's offsetMin.y becomes 4 and its offsetMax.y becomes -4;
  // the x offsets stay as built.
  SetTop(plate.rect(), stageIconBackgroundOutlineSize);
  SetBottom(plate.rect(), stageIconBackgroundOutlineSize);
  if (background) background->SetColor(stageIconBackgroundOutlineColor);
}

// Only FINISHED touches the picture. Going back to another state leaves the tick showing until
// SetCheckMark(false) is called.
void ProgressBarElement::SetState(StageState newState) {
  state = newState;
  if (state == StageState::FINISHED) SetCheckMark(true);
}

void ProgressBarElement::SetCheckMark(bool finished) {
  // The mark is hidden through its alpha, so its object stays active.
  settings.checkMark->SetColor(engine::Color{1.0f, 1.0f, 1.0f, finished ? 1.0f : 0.0f});
  engine::Color c = settings.stageIcon->color();
  c.a = finished ? 0.5f : 1.0f;
  settings.stageIcon->SetColor(c);
}

void ProgressBarElement::SetStageSprite(const std::string& sprite) {
  if (sprite.empty() || !settings.stageIcon) {
    engine::log::Error("Icon sprite or Child SpriteRenderer is null: ProgressBarElement");
    return;
  }
  settings.stageIcon->SetSprite(sprite);
}

void ProgressBarElement::SetBackgroundSprite(StageState forState) {
  // Falls back to a lookup so that this also works before Init has stored the background.
  engine::Image* image = background ? background.get() : Get<engine::Image>();
  if (!image) {
    engine::log::Error("Stage Background is null");
    return;
  }
  // Uses find because indexing the map would insert an empty picture for a state that has none.
  auto it = settings.backgrounds.find(forState);
  if (it == settings.backgrounds.end()) {
    engine::log::Error("Stage Background for state {} is not found", StageStateName(forState));
    return;
  }
  image->SetSprite(it->second);
}

void ProgressBarElement::SetTop(engine::RectTransform& rect, float top) {
  // The top offset counts upwards from the anchor, so an inset is stored negated.
  glm::vec2 max = rect.offsetMax();
  rect.SetOffsets(rect.offsetMin(), {max.x, -top});
}

void ProgressBarElement::SetBottom(engine::RectTransform& rect, float bottom) {
  glm::vec2 min = rect.offsetMin();
  rect.SetOffsets({min.x, bottom}, rect.offsetMax());
}

}  // namespace minigames
