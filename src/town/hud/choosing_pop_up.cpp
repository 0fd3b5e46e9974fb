#include "town/hud/choosing_pop_up.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/page_indicator.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/scroll_view.h"
#include "foundation/catalogues/buildings_repository.h"
#include "foundation/save/save_system.h"
#include "foundation/save/score_manager.h"
#include "foundation/services/analytics_logger.h"
#include "foundation/ui/popups/loading_panel.h"
#include "town/hud/alert_pop_up.h"
#include "town/hud/choosing_item.h"
#include "town/hud/hud.h"

namespace town {

using foundation::AnalyticsLogger;
using foundation::BuildingName;
using foundation::CharactersName;

void ChoosingPopUp::Construct(foundation::SaveSystem& save, foundation::BuildingsRepository& buildings, HUD& hud,
                              foundation::ScoreManager& score) {
  saveSystem = save;
  buildingsRepository = buildings;
  hUD = hud;
  scoreManager = score;
}

void ChoosingPopUp::FitToCards(int cards) {
  float scale = cards <= kFewSlots ? kFewSlotsScale : kSlotScale;
  float row = static_cast<float>(cards) * kSlotSize + static_cast<float>(std::max(cards - 1, 0)) * kSlotSpacing;
  settings.scrolRect.IfAlive([scale](engine::ScrollView& view) { view.transform().SetLocalScale(scale); });
  settings.popUp.IfAlive([&](engine::Object& window) {
    auto* rect = window.Get<engine::RectTransform>();
    if (!rect) return;
    if (widest <= 0.0f) widest = rect->sizeDelta().x;  // the built width holds a full page
    float wanted = std::max(kNarrowestWindow, row * scale + 2.0f * kSideRoom);
    rect->SetSizeDelta({std::min(wanted, widest), rect->sizeDelta().y});
  });
}

void ChoosingPopUp::Initialized() {
  if (const std::string* picture = settings.titles.Find(buildingName)) {
    engine::log::Info("Show title {}", foundation::Name(buildingName));
    settings.title.IfAlive([&](engine::Image& t) {
      t.SetSprite(*picture);
      t.object().SetActive(true);
    });
  } else {
    settings.title.IfAlive([](engine::Image& t) { t.object().SetActive(false); });
    engine::log::Info("Didn`t show");
  }

  std::vector<CharactersName> candidates = Candidates();
  size_t filled = std::min(candidates.size(), settings.choosingList.size());
  if (filled < candidates.size()) {
    engine::log::Warning("{} has {} friends to offer and {} slots", foundation::Name(buildingName), candidates.size(),
                      settings.choosingList.size());
  }
  for (size_t i = 0; i < filled; ++i) {
    settings.choosingList[i].IfAlive([&](ChoosingItem& slot) { slot.Init(candidates[i], buildingName); });
  }

  pages = static_cast<int>((filled + kSlotsPerPage - 1) / kSlotsPerPage);
  // Pages an earlier opening needed go too, or the child could scroll on to empty pages.
  for (int i = 0; i < static_cast<int>(settings.pageList.size()); ++i) {
    settings.pageList[i].IfAlive([this, i](engine::Object& page) { page.SetActive(i < pages); });
  }
  int shown = 0;
  for (size_t i = 0; i < std::min<size_t>(filled, kSlotsPerPage); ++i) {
    if (ChoosingItem* slot = settings.choosingList[i].get(); slot && slot->object().activeSelf()) ++shown;
  }
  FitToCards(shown);
  settings.scrolRect.IfAlive([this](engine::ScrollView& view) {
    view.GoToPage(0, false);
    view.SetEnabled(pages > 1);
  });
  settings.pagination.IfAlive([this](engine::PageIndicator& dots) {
    dots.SetPageCount(pages);
    dots.ShowPage(0, false);
  });

  // The pointing hand waits for the mini-game framework's hint; the moment it would show is kept.
  engine::tween::DelayedCall(kHintDelay, [this] { ShowHint(); }).Owner(object());
}

std::vector<CharactersName> ChoosingPopUp::Candidates() const {
  std::vector<CharactersName> out;
  const foundation::BuildingInfo* info = buildingsRepository ? buildingsRepository->GetInfo(buildingName) : nullptr;
  if (info) {
    for (const foundation::BuildingResident& r : info->residents) {
      if (std::find(out.begin(), out.end(), r.name) == out.end()) out.push_back(r.name);
    }
    return out;
  }
  if (saveSystem) {
    for (const foundation::CharacterData& c : saveSystem->userData.characters) out.push_back(c.name);
  }
  return out;
}

void ChoosingPopUp::ShowHint() {
  if (buildingName != BuildingName::Basketball) return;
  if (engine::Prefs::GetInt(kBasketballHintKey, 0) != 0) return;
  // Here the pointing hand would be set over the first slot, once the hint exists.
}

void ChoosingPopUp::Close() {
  object().SetActive(false);
  hUD.IfAlive([](HUD& h) { h.ClosePopUp(); });
  AnalyticsLogger::LogEvent("choosing_popup", "button", "close");
}

void ChoosingPopUp::Subcribe() {
  settings.alertPopUp.IfAlive([this](AlertPopUp& a) { a.OnOkClick.Add(*this, &ChoosingPopUp::OnOkButtonHandler); });
  for (auto& slot : settings.choosingList) {
    slot.IfAlive([this](ChoosingItem& s) { s.OnLoadLevel.Add(*this, &ChoosingPopUp::LoadLevel); });
  }
}

void ChoosingPopUp::UnSubcribe() {
  settings.alertPopUp.IfAlive([this](AlertPopUp& a) { a.OnOkClick.Remove(*this, &ChoosingPopUp::OnOkButtonHandler); });
  for (auto& slot : settings.choosingList) {
    slot.IfAlive([this](ChoosingItem& s) { s.OnLoadLevel.Remove(*this, &ChoosingPopUp::LoadLevel); });
  }
}

void ChoosingPopUp::LoadLevel() {
  if (!saveSystem) return;
  foundation::GameData& game = saveSystem->userData.gameData;
  AnalyticsLogger::LogEvent("choosing_popup", "button", foundation::Name(game.gameCharacter));
  load = engine::LoadScene(std::string(foundation::Name(buildingName)), {.holdActivation = true, .async = true});
  if (load->failed()) {
    // No game of this build is called so (the engine has said which): the child stays in the
    // town, with no loading panel to wait behind.
    load.reset();
    Close();
    return;
  }
  settings.lockPanel.IfAlive([](engine::Object& o) { o.SetActive(true); });
  game.gameBuilding = buildingName;
  game.targetCount = 0;
  if (saveSystem->buildingData.buildings.Contains(buildingName)) {
    CharactersName character = game.gameCharacter;
    engine::tween::DelayedCall(kDecisionDelay, [this, character] {
      CheckQuestOnComplete(character);
      settings.popUp.IfAlive([](engine::Object& o) { o.SetActive(false); });
    }).Owner(object());
  } else {
    LoadSceneAfterDelay(kUnrecordedReleaseDelay);
  }
  saveSystem->SaveUserData();
}

void ChoosingPopUp::CheckQuestOnComplete(CharactersName character) {
  const foundation::Building* record = saveSystem->buildingData.buildings.Find(buildingName);
  if (record && record->state == foundation::BuildingState::Closed) {
    settings.alertPopUp.IfAlive([](AlertPopUp& a) { a.ShowCoinsPanel(); });
    return;
  }
  if (scoreManager && scoreManager->IsScoreRequired(buildingName, character)) {
    std::string description = scoreManager->GetCharacterScoreDiscription(buildingName, character).value_or("");
    std::string icon = scoreManager->GetCharacterScoreIcon(buildingName, character).value_or("");
    int next = scoreManager->GetNextScore(buildingName, character);
    const std::string* picture = settings.titles.Find(buildingName);
    settings.alertPopUp.IfAlive([&](AlertPopUp& a) {
      a.SetGamePicture(picture ? *picture : std::string());
      a.ShowTaskPanel(description, next, icon);
    });
    return;
  }
  LoadSceneAfterDelay(0.0f);
}

void ChoosingPopUp::LoadSceneAfterDelay(float delay) {
  engine::tween::DelayedCall(delay, [this] { OnOkButtonHandler(); }).Owner(object());
}

void ChoosingPopUp::OnOkButtonHandler() {
  engine::tween::CancelAll(object());
  settings.loadingPanel.IfAlive([](foundation::LoadingPanel& p) { p.object().SetActive(true); });
  if (load) load->AllowActivation();
}

void ChoosingPopUp::OnSceneStart() {
  settings.closeBtn.IfAlive([this](engine::Button& b) { b.OnClick.Add(*this, &ChoosingPopUp::Close); });
}

void ChoosingPopUp::OnDeactivated() {
  UnSubcribe();
  for (auto& slot : settings.choosingList) {
    slot.IfAlive([](ChoosingItem& s) { s.object().SetActive(false); });
  }
}

void ChoosingPopUp::OnDestroyed() {
  settings.closeBtn.IfAlive([this](engine::Button& b) { b.OnClick.Remove(*this, &ChoosingPopUp::Close); });
}

}  // namespace town
