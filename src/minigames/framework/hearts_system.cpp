/*
 * Counts lives down and swaps heart pictures to match. Show fills the count; LoseHeart takes one
 * life, empties one picture and raises LoseGame on reaching zero. Until the first Show the count
 * is zero.
 */
#include "minigames/framework/hearts_system.h"

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_builders.h"

namespace minigames {

void HeartsSystem::Show() {
  object().SetActive(true);
  currentHeartsCount = settings.countHearts;
}

void HeartsSystem::Hide() { object().SetActive(false); }

bool HeartsSystem::LoseHeart() {
  // With no lives left the answer is still true, but LoseGame is not raised again.
  if (currentHeartsCount <= 0) return true;
  // Lives already lost give the index: with 3 hearts and 2 left, 3 - 2 = 1, the middle one.
  size_t leftmostFull = static_cast<size_t>(settings.countHearts - currentHeartsCount);
  if (leftmostFull < settings.hearts.size()) settings.hearts[leftmostFull]->SetSprite(settings.notActiveHeart);
  --currentHeartsCount;
  if (currentHeartsCount == 0) LoseGame();
  return currentHeartsCount == 0;
}

HeartsSystem& MakeHeartsSystem(engine::Object& parent, int count, std::string name) {
  constexpr float kHeartGap = 110.0f;
  engine::RectTransform& row = engine::MakeRect(parent, std::move(name));
  row.Place(engine::Anchor::Top, {0.0f, -80.0f}, glm::vec2{kHeartGap * count, 100.0f});
  HeartsSystem::Settings s;
  s.countHearts = count;
  for (int i = 0; i < count; ++i) {
    engine::Image& heart = engine::MakeImage(row.object(), s.activeHeart, "Heart" + std::to_string(i));
    // Centres the row on its middle: three hearts sit at -110, 0 and 110, two at -55 and 55.
    heart.rect().CentreOn(engine::Anchor::Centre, {kHeartGap * (i - (count - 1) * 0.5f), 0.0f});
    heart.SetRaycastTarget(false);
    s.hearts.emplace_back(heart);
  }
  return row.object().Add<HeartsSystem>(std::move(s));
}

}  // namespace minigames
