/*
 * Runs the bonus from the first bubble to the chosen trophy. BubblesGame shows the scene and
 * starts BubbleGenerator, whose routine makes the bubbles and then opens TrophyView. A click
 * travels from TrophyBox through Pressed and SelectTrophy back to BubblesGame, which waits a
 * moment, hides the scene and raises ChooseTrophy. The generator and the game must be given the
 * same TrophyView, or the choice never arrives.
 */
#include "minigames/firestation/bubbles/bubbles_game.h"

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "foundation/services/ads_service.h"
#include "foundation/services/analytics_logger.h"
#include "minigames/firestation/flows.h"
#include "minigames/framework/coin_frame.h"
#include "minigames/framework/helper.h"

namespace firestation {

void TrophyBox::OnSceneStart() {
  if (auto* button = settings.box.get()) button->OnClick.Add(*this, [this] { Pressed(settings.Id); });
}

// The view passes on the id of whichever box is pressed, then hides itself. The hint points at the
// first box, so none is shown if that entry is empty.
void TrophyView::OnSceneStart() {
  for (const auto& ref : settings.trophyBoxes) {
    if (auto* box = ref.get()) {
      box->Pressed.Add(*this, [this](int id) {
        if (auto* helper = settings.uiHelper.get()) helper->Show(false);
        SelectTrophy(id);
        object().SetActive(false);
      });
    }
  }
  if (settings.trophyBoxes.empty() || !settings.trophyBoxes.front()) return;
  if (auto* helper = settings.uiHelper.get()) {
    helper->SetHint(settings.trophyBoxes.front()->transform().position(), "trophy_select");
    helper->Show(true);
  }
}

void TrophyHandler::OnCreated() {
  transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  globalRot = transform().rotation();
  localRot = transform().localRotation();
}

void TrophyHandler::Tick() {
  transform().SetRotation(globalRot);
  transform().SetLocalRotation(localRot);
}

void BubbleGenerator::StartGenerate(engine::Object& p, CharactersName who) {
  parent = p;
  charactersName = who;
  StartRoutine(GenerateCoinWave());
}

// The first bubble appears after 1.5 s and is halted 0.7 s later. The routine then stands still
// until it is popped, so the second comes 1.5 s after that, and the rest follow at the same gap.
engine::Routine BubbleGenerator::GenerateCoinWave() {
  for (int i = 0; i < settings.countCoins; ++i) {
    co_await engine::Seconds{kBubbleGap};
    FirestationRunner::PlaySound("PopingCoins");
    float x = engine::Rand().Range(settings.minX, settings.maxX);
    engine::Object& made = scene().Instantiate(settings.bubble, "Bubble " + std::to_string(i + 1), parent.get());
    made.transform().SetLocalPosition({x, settings.startY, 0.0f});
    Bubble* bubble = made.Get<Bubble>();
    if (!bubble) continue;
    // Init needs a coin counter by reference. Without one, or with no bonuses listed, the bubble
    // keeps its default of one coin.
    if (!settings.bonusCoins.empty() && settings.coinFrame) {
      int pick = engine::Rand().Range(0, static_cast<int>(settings.bonusCoins.size()));
      bubble->Init(settings.bonusCoins[static_cast<size_t>(pick)], *settings.coinFrame, kBubbleOrder);
    }
    // Only the first bubble goes through the lesson below.
    if (i != 0) continue;
    // The first bubble waits for the child's tap, with the hand on it.
    co_await engine::Seconds{kFirstBubbleStop};
    engine::Ref<Bubble> first = *bubble;
    if (!first) continue;
    first->StopMoving();
    auto* helper = settings.pointerHelper.get();
    if (helper) {
      helper->SetHint(minigames::ScreenPointOf(first->transform().position()), "pop_bubble");
      helper->Show(true);
    }
    while (first && !first->isBolobed()) co_await engine::NextFrame{};
    // Reached when the first bubble has popped or is gone, so the hand does not linger in either
    // case.
    if (helper) helper->Show(false);
  }
  co_await ShowTrophyView();
}

// The 4 s run from the making of the last bubble, not from its pop, leaving time to tap those
// still rising.
engine::Routine BubbleGenerator::ShowTrophyView() {
  co_await engine::Seconds{kTrophiesDelay};
  LogFlow(charactersName, "bubbles_game_completed");
  if (auto* view = settings.trophyView.get()) view->Show();
}

void BubblesGame::Construct(foundation::AdsService& ads) { adsService = ads; }

void BubblesGame::StartAction(CharactersName who) {
  GameAction::StartAction(who);
  if (auto* ads = adsService.get()) ads->HideBanner();
  engine::Object* scene = settings.bubblesScene.get();
  if (scene) scene->SetActive(true);
  if (auto* generator = settings.bubbleGenerator.get(); generator && scene) generator->StartGenerate(*scene, who);
  if (auto* view = settings.trophyView.get()) {
    view->SelectTrophy.Add(*this, [this](int id) {
      // Only the first choice counts. The flag is never reset, so a later one cannot start a
      // second completion.
      if (choosing) return;
      choosing = true;
      StartRoutine(CompleteBubbleGame(id));
    });
  }
}

// ChooseTrophy comes last, when the camera callback has run and the bubble scene is already
// hidden.
engine::Routine BubblesGame::CompleteBubbleGame(int trophyId) {
  co_await engine::Seconds{kChoiceDelay};
  LogFlow(charactersName, "trophy_selected");
  foundation::AnalyticsLogger::LogEvent(kFlows, "trophy_selected_id", static_cast<int64_t>(trophyId));
  // The callback is optional, and calling an empty one would fail.
  if (settings.runnerCamera.SetStartPos) settings.runnerCamera.SetStartPos();
  if (auto* scene = settings.bubblesScene.get()) scene->SetActive(false);
  ChooseTrophy(trophyId);
}

}  // namespace firestation
