#pragma once
// A friend in the sea waiting for the boat. It calls for help, sinks slowly when its turn comes,
// and once it holds the ring it rides to a seat in the boat and later steps onto the bridge.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"
#include "minigames/firestation/boat/boat_saver.h"
#include "minigames/firestation/helicopter/rescue_pieces.h"

namespace engine {
class Animator;
class BoxCollider2D;
}  // namespace engine

namespace firestation {

class Lifebuoy;

class NotSaveCharacterInWater : public engine::Component {
 public:
  struct Settings {
    TypeSafetyPoint typeSafetyPoint = TypeSafetyPoint::Middle;
    engine::Ref<BoatSaver> boatSaver{};
    /// The local height it reaches when it has sunk, and how many seconds that takes.
    float sinkValue = -1.5f;
    float sinkSpeed = 6.0f;
  };
  static constexpr float kFirstCallWithin = 5.0f;
  static constexpr int kCallGapFrom = 3;
  static constexpr int kCallGapBelow = 8;
  static constexpr float kToRingSeconds = 0.3f;
  static constexpr float kToSeatSeconds = 1.0f;
  static constexpr float kToBridgeSeconds = 1.0f;
  static constexpr float kThankGrow = 0.2f;
  static constexpr float kThankSeconds = 0.5f;
  /// Where the view sits inside its ring.
  static constexpr glm::vec3 kInRing{0.0f, -0.4f, 0.0f};

  NotSaveCharacterInWater() = default;
  explicit NotSaveCharacterInWater(Settings s) : settings(std::move(s)) {}

  void InitCharacter(const CharacterLook& pref);
  void StartSink();
  /// True when it takes the ring: only while it sinks.
  bool EnterLifesaver(Lifebuoy& ring);
  void MoveToBridge(engine::Object& point);
  engine::Routine HelpMe();
  void SaveInPort();

  bool sinking() const { return tween != 0; }
  bool saved() const { return isSaved; }
  Lifebuoy* lifebuoy() const { return ring.get(); }
  engine::Object* view() const { return look.get(); }

  engine::Event<> OnSaved;
  engine::Event<> OnDrowned;
  engine::Event<> OnSelectWrongCharacter;
  engine::Event<engine::Transform&> OnStartSinking;

 private:
  void OnSceneStart() override;
  void ReachedRing();
  void Seat(const SafetyPoint& seat);

  Settings settings;
  engine::Ref<engine::BoxCollider2D> boxCollider{};
  engine::Ref<Lifebuoy> ring{};
  engine::TweenId tween = 0;
  engine::Ref<engine::Animator> animator{};
  engine::Ref<engine::Object> look{};
  bool isSaved = false;
};

}  // namespace firestation
