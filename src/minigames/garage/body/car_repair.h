#pragma once
// The first half of Jelvy's work: the bad things out of the dents and into the bin, then Done,
// then a patch on every dent.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace minigames {
class Button2D;
class Helper;
}  // namespace minigames

namespace garage {

class Dent;
class GarageDoor;
class TrashBin;

class CarRepair : public engine::Component {
 public:
  struct Settings {
    int countDents = 3;
    engine::Ref<minigames::Button2D> done{};
  };

  static constexpr float kFirstHintDelay = 4.8f;
  static constexpr float kNextHintDelay = 1.5f;

  CarRepair() = default;
  explicit CarRepair(Settings s) : settings(std::move(s)) {}
  void Construct(GarageDoor& door, TrashBin& bin, minigames::Helper& pointerHelper);

  /// The dents this repair works on; the list is the station's own.
  void SetDents(std::vector<engine::Ref<Dent>>& dents) { currentDents = &dents; }
  void StartGame(std::vector<engine::Ref<Dent>>& dents);
  void ShowHelper(float showDelay);
  void HideHelper();
  void HandleCompleteLoading();
  void HandlePressedDoneButton();
  void DoneButtonSetActive(bool active);

  int removedItems() const { return countClearDentComplete; }
  int fixedDents() const { return countDentComplete; }

  engine::Event<> CompleteRemovingItems;
  engine::Event<> CompleteFixingDents;

 private:
  void OnSceneStart() override;
  void HandleRemovedItem();
  void HandleFixedDent();

  Settings settings;
  engine::Ref<GarageDoor> garageDoor;
  engine::Ref<TrashBin> trashBin;
  engine::Ref<minigames::Helper> pointerHelper;
  int countDentComplete = 0;
  int countClearDentComplete = 0;
  std::vector<engine::Ref<Dent>> noDents;
  std::vector<engine::Ref<Dent>>* currentDents = &noDents;
  engine::RoutineHandle helperTween{};
  bool listening = false;
  bool donePressed = false;
};

}  // namespace garage
