#pragma once
// The small game of the kit with a stage bar along its top, built as every game builds it, and
// the garage's reward book as the run has it.
#include <memory>
#include <string>

#include "../mini_game_fixture.h"
#include "economy/gift/gift_box_animation_control.h"
#include "economy/rewards/reward_manager.h"
#include "engine/animation/animation_system.h"
#include "minigames/framework/progress/activity_progress_bar.h"
#include "minigames/framework/progress/progress_bar_element.h"

namespace minigames::testing {

class StageBarTest : public MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    engine->AddSystem<engine::AnimationSystem>(std::string(PUDDLEWICK_SOURCE_DIR) + "/assets/rigs");
    engine->RegisterScene("Garage", [this](engine::Scene& s) {
      BuildGame(s);
      wiring.miniGameCounter = withCounter ? coinFrame : nullptr;
      wiring.resultView = result;
      wiring.toHideWhenGiftStart = {gameView->home() ? &gameView->home()->object() : nullptr};
      bar = &MakeActivityProgressBar(canvas->object(), wiring);
    });
  }

  /// Opens the game for `who`, owning the garage and, when `nextOwned`, the building after it.
  void StartOwning(bool nextOwned, foundation::CharactersName who = foundation::CharactersName::Torvik) {
    auto& buildings = save().userData.purchasedBuildings;
    buildings.Add(foundation::BuildingName::Garage);
    if (nextOwned) buildings.Add(foundation::BuildingName::ArtSchool);
    Start(who);
  }
  /// Every reward of the garage's book unlocked already.
  void FinishBook() {
    while (economy::GameReward* r = book().GetNextReward(foundation::BuildingName::Garage)) {
      ASSERT_TRUE(book().UnlockReward(foundation::BuildingName::Garage, *r, foundation::RevicedByType::In_game));
    }
  }

  economy::RewardManager& book() { return engine->appContext().Resolve<economy::RewardManager>(); }
  economy::GiftBoxAnimationControl& box() { return *bar->meshGiftBoxAnimator(); }
  float fill() { return bar->lineFiller()->fillAmount(); }
  float CellX(int i) { return bar->elements()[i]->transform().localPosition().x; }
  float GiftX() { return bar->gift()->transform().localPosition().x; }

  StageBarWiring wiring{.game = "Garage"};
  /// Whether the bar and its gift know the game's coin counter.
  bool withCounter = true;
  ActivityProgressBar* bar = nullptr;
};

}  // namespace minigames::testing
