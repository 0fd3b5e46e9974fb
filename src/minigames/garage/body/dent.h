#pragma once
// A dent in Jelvy's friend's car: first a bad thing is stuck in it (a bolt, a stone) that goes into
// the bin, then a patch of the dent's own shape covers it, and the spray paints the patch away.
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "minigames/framework/interaction/interactable_element.h"

namespace engine {
class SpriteRenderer;
}

namespace garage {

class PatchItem;
class TrashBin;

/// The shape of a dent and of the patch that fits it.
enum class PatchType : int { Romb = 0, Circle = 1, Star = 2 };

/// A kind of dent the station can put on the car: its shape and its picture.
struct DentData {
  PatchType patchType = PatchType::Romb;
  std::string dent{};
};

/// The bad thing stuck in a dent, carried to the bin.
class DentItem : public minigames::InteractableElement {
 public:
  DentItem() = default;
  explicit DentItem(Settings s) : InteractableElement(std::move(s)) {}

  /// The bin is both where it goes and what opens its lid.
  void SetTrashBin(TrashBin& bin);

  engine::Event<> Complete;

 protected:
  void DroppedToTarget(engine::Transform& target) override;
  void HandleBeginDrag() override;

 private:
  engine::Ref<TrashBin> trashBin;
};

class Dent : public engine::Component {
 public:
  enum class DentState : int { WithItem = 0, Clean = 1, Fixed = 2 };

  struct Settings {
    engine::Ref<DentItem> dentItem{};
  };

  Dent() = default;
  explicit Dent(Settings s) : settings(std::move(s)) {}

  void Show(const DentData& data, TrashBin& bin);
  void Fix();
  /// The bad thing is still stuck in it.
  bool IsActive() const;
  void SetActiveItem(bool active);

  DentState dentState() const { return state; }
  const DentData& dentData() const { return data; }
  DentItem* dentItem() const { return settings.dentItem.get(); }
  PatchItem* patchItem() const { return patch.get(); }

  engine::Event<> OnBeginDragDentItem;
  engine::Event<> RemoveItem;
  engine::Event<> FixedItem;
  engine::Event<> CompletePaintingPatch;

 private:
  void OnActivated() override;
  void OnTriggerEnter(engine::Collider& other) override;

  Settings settings;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  DentData data;
  DentState state = DentState::WithItem;
  engine::Ref<PatchItem> patch;
  engine::Ref<TrashBin> trashBin;
  bool wired = false;
};

}  // namespace garage
