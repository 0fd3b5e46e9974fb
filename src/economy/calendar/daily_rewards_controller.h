#pragma once
// The apartment's side of the gift calendar: it opens the calendar on a new day, lets a tap
// anywhere take the day's gift, and shows each gift arriving: coins and spins fly into a counter,
// furniture comes out of a gift box and flies to its place, new friends walk into the room. Friends
// bought in the shop walk in the same way.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "foundation/audio/audio_service.h"
#include "foundation/catalogues/prizes_info.h"
#include "foundation/names.h"
#include "foundation/save/save_system.h"

namespace characters {
class RoomCharacterCreator;
}
namespace engine {
class SpriteRenderer;
}
namespace town {
class CameraController;
class DraggableObject;
}

namespace economy {

class GiftBoxAnimationControl;
class PostOfficeCalendar;
class PostOfficeGifts;

class DailyRewardsController : public engine::Component {
 public:
  struct Settings {
    engine::Ref<PostOfficeCalendar> calenderParent{};
    engine::Ref<characters::RoomCharacterCreator> roomCharacterCreator{};
    std::vector<engine::Ref<engine::Object>> objectsToHideWhenCalenderOpen{};
    engine::Ref<engine::CanvasGroup> screenDimmer{};
    engine::Ref<engine::RectTransform> coinsCounter{};
    engine::Ref<engine::RectTransform> spinsCounter{};
    engine::Ref<engine::Object> closeButton{};
    engine::Ref<town::CameraController> cameraController{};
    /// The box a piece of furniture comes out of; without one it simply grows in its place.
    engine::Ref<GiftBoxAnimationControl> giftBox{};
    /// The gift box's clip for a piece of furniture.
    std::string apartementPrizeAudio = "prize";
    engine::Ref<engine::Object> charactersNavigator{};
  };

  // The steps of the coin and spin flow, in seconds.
  static constexpr float kCounterPause = 1.2f;
  static constexpr float kCreditPause = 0.5f;
  static constexpr float kAfterCreditPause = 2.0f;
  static constexpr float kBeforeClosePause = 0.5f;
  static constexpr float kCounterSlideSeconds = 1.0f;
  static constexpr float kCounterAppearDelay = 0.1f;
  // The furniture flow.
  static constexpr float kScrollSeconds = 0.75f;
  static constexpr float kBoxOpenDelay = 1.0f;
  static constexpr float kRewardFlightSeconds = 1.2f;
  static constexpr float kRewardGrowSeconds = 1.0f;
  static constexpr float kRewardGrowDelay = 0.1f;
  // The friends' flow.
  static constexpr float kCharactersDelay = 1.2f;
  static constexpr float kCharacterGap = 0.2f;
  /// The calendar opens by itself this long after the room appears on a new day.
  static constexpr float kOpenDelay = 1.0f;
  static constexpr const char* kOpenCloseSound = "openClose";
  static constexpr const char* kPrizeSound = "prize";

  DailyRewardsController() = default;
  explicit DailyRewardsController(Settings s) : settings(std::move(s)) {}

  void Construct(foundation::SaveSystem& saveSystem, foundation::AudioService& audioService);

  void ShowCalender(bool show);
  /// The calendar's own buttons: only while the child has control.
  void ShowByUserInteraction(bool show);
  void EnableUserControl(bool enable);
  void HideObjects(bool hide);
  engine::Routine OpenCalender(float delay);
  void CollectConsumabels(PostOfficeGifts& card, const foundation::PrizeModel& prize);
  void ShowApartementReward(const std::string& id);
  engine::Routine ShowCharacters(std::vector<foundation::CharactersName> characterNames);
  void ShowBoughtCharacters();
  void ShowConsumabelsCounter(bool show, foundation::ProductType productType);

  bool IsCalenderShown() const;
  int NumberOfLockedApartementObjects() const;
  bool allowUserControl() const { return _allowUserControl; }
  const Settings& parts() const { return settings; }

 private:
  void OnSceneStart() override;
  void Tick() override;
  void OnDeactivated() override;
  void OnPause(bool paused) override;
  void OnDestroyed() override;
  void ShowCloseButton(bool show);
  /// Every gift arrives with the prize tune.
  void PlayPrize();
  /// Friends bought in the shop and not yet walked in become the child's all the same.
  void OpenPendingBoughtCharacters();
  void RevealApartementReward(town::DraggableObject& target, engine::SpriteRenderer& picture);
  /// The box is open: its picture flies to the piece's place and the piece grows there.
  void CarryApartementReward(engine::Ref<town::DraggableObject> piece, glm::vec3 scale);
  /// The piece grows from nothing to its own size, then the child has the room back.
  void GrowApartementReward(town::DraggableObject& piece, glm::vec3 scale);
  /// A flow that cannot go on closes the calendar and hands control back.
  void GiveBackControl();

  Settings settings;
  engine::Ref<foundation::SaveSystem> saveSystem;
  engine::Ref<foundation::AudioService> audioService;
  bool _allowUserControl = true;
  glm::vec3 countersOriginalPosition{0.0f};
  glm::vec3 countersHiddenPosition{0.0f};
  engine::TweenId counterSlide = 0;
  bool shownLastTick = false;
  /// Friends on their way in and not yet the child's (bought ones become the child's on arrival).
  std::vector<foundation::CharactersName> arriving;
};

}  // namespace economy
