#pragma once
// The close-up of the flat tyre taken off the car: pull the nails, stick a patch on every hole,
// pump it up, and off it rolls.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}

namespace garage {

class Bumbler;
class FixWheel;
class GarageDoor;
class Pliers;
class TrashBin;
class WheelFixUI;
class WheelSticker;

class WheelRepair : public engine::Component {
 public:
  struct Settings {
    engine::Ref<FixWheel> fixWheel{};
    engine::Ref<WheelFixUI> wheelFixUI{};
    engine::Ref<Pliers> pliers{};
    engine::Ref<WheelSticker> wheelSticker{};
    engine::Ref<Bumbler> bumbler{};
  };

  static constexpr int kFewestHoles = 2;
  static constexpr int kMostHoles = 4;
  static constexpr float kPliersDelay = 2.5f;

  WheelRepair() = default;
  explicit WheelRepair(Settings s) : settings(std::move(s)) {}
  void Construct(TrashBin& bin, GarageDoor& door);

  void StartPlay();
  /// The close-up goes away behind the door when the wheel is back on the car.
  void HideCloseUp();
  /// The sticker is made after the repair it reports to.
  void SetSticker(WheelSticker& sticker);
  void Init() { InitEvents(); }
  void InitEvents();
  void ShowPliers();
  void ShowSticker(engine::Image& image);
  /// The same, saying whether the sticker was taken: none is while another flies into its hole.
  bool ShowStickerTaken(engine::Image& image);
  void OnStickerDrop();
  void CheckComplete();
  void CheckCompletePliers();
  /// Wires a sticker, the scene's own or a copy made in the hand, to the repair.
  void WireSticker(WheelSticker& sticker);

  int holesCount() const { return holes; }
  int fixedHoles() const { return fixed; }

  /// A sticker is on its way into a hole.
  bool movingSticker = false;

  engine::Event<> OnComplete;
  engine::Event<> OnStepFinished;

 private:
  Settings settings;
  engine::Ref<TrashBin> trashBin;
  engine::Ref<GarageDoor> garageDoor;
  engine::Ref<engine::Image> cachedStickerImage;
  int fixed = 0;
  int holes = 0;
};

}  // namespace garage
