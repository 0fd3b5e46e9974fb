#pragma once
// One cell of the gift calendar: the day's mark, the gift's picture and amount, a tick once it is
// taken, and a button that pulses while the gift may be taken.
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/catalogues/prizes_info.h"
#include "foundation/names.h"
#include "foundation/save/user_data.h"

namespace economy {

class PostOfficeGifts : public engine::Component {
 public:
  struct Settings {
    /// The day's mark: a picture of dots, one per day of the set.
    engine::Ref<engine::Image> numberLabel{};
    engine::Ref<engine::Label> amountLabel{};
    engine::Ref<engine::Image> itemImage{};
    engine::Ref<engine::Image> itemWithoutAmountImage{};
    engine::Ref<engine::Image> doneImage{};
    engine::Ref<engine::Image> lockedImage{};
    engine::Ref<engine::Image> activeImage{};
    engine::Ref<engine::Button> pickUpBtn{};
    std::string currentPrizeBackgrond = "economy/calendar_cell_today";
    std::string normalPrizeBackgrond = "economy/calendar_cell";
    /// The day marks' pictures are this followed by the number of dots.
    std::string numberSpritePrefix = "economy/calendar_pip_";
    /// The new friends of a friends' gift, shown by their portraits.
    std::vector<engine::Ref<engine::Image>> friendImages{};
    /// Whether the button takes the gift; the town's calendar only shows it.
    bool pickable = true;
  };

  // The pulse of the gift that may be taken.
  static constexpr float kPulseStep = 0.1f;
  static constexpr float kPulseAngle = 5.0f;
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kPulseRest = 3.0f;
  static constexpr float kPulseStartDelay = 1.0f;

  PostOfficeGifts() = default;
  explicit PostOfficeGifts(Settings s) : settings(std::move(s)) {}

  void Init(const foundation::DailyPrizeModel& model, const foundation::PrizeModel& prizeInfo);
  void CheckState(foundation::PrizeState state);
  /// The pick: by the button, or by a tap anywhere while the calendar is open.
  void CollectPrize();
  engine::Routine AnimateActivePrize(engine::Ref<engine::Object> obj);
  void StopAnimation();
  /// Stops the pulse and puts the button back as it stood.
  void StopRoutines();
  void SetPickable(bool pickable) { settings.pickable = pickable; }

  foundation::PrizeState currentState() const { return _currentState; }
  const std::string& id() const { return _id; }
  /// The day number last shown.
  int number() const { return _number; }
  bool stopAnimation = false;
  const Settings& parts() const { return settings; }

  engine::Event<const std::string&> OnPickUpPrize;

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void ResetButton();
  /// A friends' gift shows the friends themselves; false for any other kind.
  bool ShowFriends(const foundation::PrizeModel& prizeInfo);

  Settings settings;
  glm::vec3 originalScale{1.0f};
  glm::quat originalRotation{1.0f, 0.0f, 0.0f, 0.0f};
  foundation::PrizeState _currentState = foundation::PrizeState::NonReceived;
  std::string _id;
  int _number = 0;
  engine::RoutineHandle pulse{};
  engine::TweenId pulseStart = 0;
};

}  // namespace economy
