#pragma once
// The door into every game: tapping a building opens this popup with the friends who may play
// there, as pictures in pages of five. Tapping one makes it the playing friend, starts the
// building's scene loading in the background, and after a short pause lets the scene in behind the
// loading panel, or first shows the alert (the friend's score target, or a coins panel for a closed
// building) whose OK lets it in.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/page_indicator.h"
#include "engine/ui/scroll_view.h"
#include "foundation/catalogues/buildings_repository.h"
#include "foundation/names.h"
#include "foundation/save/enum_map.h"
#include "foundation/save/save_system.h"
#include "foundation/save/score_manager.h"
#include "foundation/ui/popups/loading_panel.h"
#include "town/hud/alert_pop_up.h"
#include "town/hud/choosing_item.h"

namespace town {

class HUD;

class ChoosingPopUp : public engine::Component {
 public:
  struct Settings {
    engine::Ref<AlertPopUp> alertPopUp{};
    engine::Ref<engine::ScrollView> scrolRect{};
    engine::Ref<engine::PageIndicator> pagination{};
    engine::Ref<engine::Button> closeBtn{};
    engine::Ref<engine::Image> title{};
    /// The visible body, hidden while the alert is up.
    engine::Ref<engine::Object> popUp{};
    /// Covers the popup, the cross included, once a friend is chosen.
    engine::Ref<engine::Object> lockPanel{};
    /// The title picture of each building.
    foundation::EnumMap<foundation::BuildingName, std::string> titles{};
    /// The slots, five a page, page by page.
    std::vector<engine::Ref<ChoosingItem>> choosingList{};
    std::vector<engine::Ref<engine::Object>> pageList{};
    engine::Ref<foundation::LoadingPanel> loadingPanel{};
  };

  static constexpr int kSlotsPerPage = 5;
  /// A friend's card and the gap between cards, before the row is scaled.
  static constexpr float kSlotSize = 155.0f;
  static constexpr float kSlotSpacing = 30.0f;
  /// The row's scale: a full page, or up to three friends drawn large.
  static constexpr float kSlotScale = 1.25f;
  static constexpr float kFewSlotsScale = 1.7f;
  static constexpr int kFewSlots = 3;
  /// The window round the cards: room each side for the cross and the frame, and its narrowest.
  static constexpr float kSideRoom = 110.0f;
  static constexpr float kNarrowestWindow = 720.0f;
  /// From the tap to the alert or the release, for a building with a saved record.
  static constexpr float kDecisionDelay = 0.9f;
  /// From the tap to the release, for a building without one.
  static constexpr float kUnrecordedReleaseDelay = 1.0f;
  static constexpr float kHintDelay = 0.1f;
  static constexpr const char* kBasketballHintKey = "basketball_success";

  ChoosingPopUp() = default;
  explicit ChoosingPopUp(Settings s) : settings(std::move(s)) {}
  void Construct(foundation::SaveSystem& save, foundation::BuildingsRepository& buildings, HUD& hud,
                 foundation::ScoreManager& score);

  /// The building the popup is open for.
  foundation::BuildingName buildingName = foundation::BuildingName::UNDEFINED;

  /// Fills the title, the slots and the pages for `buildingName`.
  void Initialized();
  void Close();
  void Subcribe();
  void UnSubcribe();
  /// A friend was picked: the scene starts loading, held, and the player record is saved.
  void LoadLevel();
  void CheckQuestOnComplete(foundation::CharactersName character);
  void LoadSceneAfterDelay(float delay);
  /// Lets the held scene in (the alert's OK, or the delayed call).
  void OnOkButtonHandler();
  void ShowHint();

  /// The pages the last opening filled.
  int pageCount() const { return pages; }
  /// The held load of the building's scene, once a friend is picked.
  std::shared_ptr<engine::LoadOperation> asyncOperation() const { return load; }
  const Settings& parts() const { return settings; }

 private:
  /// Sizes the window to the friends on the first page, drawing a few of them large.
  void FitToCards(int cards);

  float widest = 0.0f;
  void OnSceneStart() override;
  void OnDeactivated() override;
  void OnDestroyed() override;

  std::vector<foundation::CharactersName> Candidates() const;

  Settings settings;
  engine::Ref<foundation::SaveSystem> saveSystem;
  engine::Ref<foundation::BuildingsRepository> buildingsRepository;
  engine::Ref<HUD> hUD;
  engine::Ref<foundation::ScoreManager> scoreManager;
  std::shared_ptr<engine::LoadOperation> load;
  int pages = 0;
};

}  // namespace town
