/*
 * Builds the score banner's objects under a canvas and hands references to them to an
 * AchievementsController. The bar carries the progress mark and the trophy carries the agent's
 * mark; each gets its own tick and sparkles, created hidden and later shown by the mark's
 * completion. The controller is added last, with its settings filled in, because its creation hook
 * already works on these parts.
 */
#include "minigames/framework/achievements/achievements_banner.h"

#include <array>
#include <string>

#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_builders.h"
#include "foundation/ui/popups/panel_frame.h"
#include "minigames/framework/achievements/achievements_controller.h"

namespace minigames {

using engine::Anchor;
using engine::Image;
using engine::Object;

namespace {

constexpr glm::vec2 kBar{340.0f, 110.0f};
constexpr glm::vec2 kIcon{84.0f, 84.0f};
constexpr glm::vec2 kTick{64.0f, 64.0f};
constexpr glm::vec2 kTrophy{96.0f, 96.0f};

// Shared by icons, ticks, trophy and sparkles: the sprite keeps its proportions inside the given
// box, and touches are not caught by it.
Image& Picture(Object& parent, std::string_view sprite, glm::vec2 size, std::string name) {
  Image& img = engine::MakeImage(parent, sprite, std::move(name));
  img.rect().SetSizeDelta(size);
  img.SetPreserveAspect(true);
  img.SetRaycastTarget(false);
  return img;
}

// Sparkles round a mark, shown only when it is done.
Object& Rain(Object& holder, float spread) {
  Object& rain = engine::MakeRect(holder, "Rain").object();
  // Each entry holds x and y as fractions and the size in z. Only x scales with the spread: for
  // the bar's 340 the first sparkle sits at -153, 55, for the trophy's 134.4 at about -60, 55.
  constexpr std::array<glm::vec3, 4> kSparkles = {{{-0.45f, 0.5f, 44.0f}, {0.5f, 0.55f, 36.0f}, {-0.2f, -0.55f, 30.0f}, {0.35f, -0.5f, 40.0f}}};
  int n = 0;
  for (glm::vec3 s : kSparkles) {
    Picture(rain, "ui/sparkle_star", {s.z, s.z}, "Sparkle " + std::to_string(n++))
        .rect()
        .CentreOn(Anchor::Centre, {s.x * spread, s.y * 110.0f});
  }
  // The sparkles are children of this one object, so a single switch shows or hides the whole
  // shower.
  rain.SetActive(false);
  return rain;
}

Object& Tick(Object& holder, glm::vec2 at) {
  Object& done = Picture(holder, "ui/icon_check", kTick, "Done").object();
  done.Get<engine::RectTransform>()->CentreOn(Anchor::Centre, at);
  done.SetActive(false);
  return done;
}

}  // namespace

AchievementsController& MakeAchievementsBanner(Object& canvas, bool withAgentMark) {
  engine::RectTransform& root = engine::MakeRect(canvas, "AchievementsBanner");
  // The width is bar, gap and trophy: 340 + 24 + 96 = 460. It stays the same when the trophy is
  // hidden, so the bar does not move to the middle.
  root.Place(Anchor::Top, {0.0f, -24.0f}, glm::vec2{kBar.x + 24.0f + kTrophy.x, kBar.y});
  engine::CanvasGroup& group = root.object().Add<engine::CanvasGroup>();

  AchievementsController::Settings s;
  s.canvasGroup = group;

  Image& bar = engine::MakePanel(root.object(), "ui/stage_bar_frame", kBar, "Progress");
  bar.rect().CentreOn(Anchor::Left, {kBar.x / 2.0f, 0.0f});
  bar.SetRaycastTarget(false);
  Image& icon = Picture(bar.object(), "ui/icon_star", kIcon, "Icon");
  icon.rect().CentreOn(Anchor::Left, {64.0f, 0.0f});
  engine::Label& count = engine::MakeLabel(bar.object(), "0", {.size = 64.0f, .color = foundation::kInk}, "Count");
  count.rect().Stretch({120.0f, 0.0f, 30.0f, 0.0f});
  s.progressAchievement.achievementHolder = bar.object();
  s.progressAchievement.icon = icon;
  s.progressAchievement.progressText = count;
  s.progressAchievement.done = Tick(bar.object(), {45.0f, 0.0f});
  s.progressAchievement.rainParticles = Rain(bar.object(), kBar.x);

  Image& trophy = Picture(root.object(), "ui/icon_trophy", kTrophy, "Agent");
  trophy.rect().CentreOn(Anchor::Right, {-kTrophy.x / 2.0f, 0.0f});
  s.agentAchievement.achievementHolder = trophy.object();
  s.agentAchievement.icon = trophy;
  s.agentAchievement.done = Tick(trophy.object(), {30.0f, -30.0f});
  s.agentAchievement.rainParticles = Rain(trophy.object(), kTrophy.x * 1.4f);
  // The agent's mark is wired up in both cases and only its visibility depends on the flag. The
  // controller does not initialise this mark, so nothing there turns a hidden trophy back on.
  trophy.object().SetActive(withAgentMark);

  return root.object().Add<AchievementsController>(std::move(s));
}

}  // namespace minigames
