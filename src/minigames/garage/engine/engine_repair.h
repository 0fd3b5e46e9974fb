#pragma once
// The first step at the engine: some parts are missing, and the child pulls each from the side
// list onto its place.
#include <functional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "minigames/garage/engine/engine_detail.h"

namespace engine {
class Image;
}

namespace garage {

class CompleteParticle;
class Engine;
class EngineDetailObject;
class EngineFixUI;
class EngineRepairLighting;

class EngineRepair : public engine::Component {
 public:
  struct Settings {
    engine::Ref<CompleteParticle> doneParticle{};
    engine::Ref<EngineFixUI> engineFixUI{};
    /// Makes a fresh part for each pull out of the list.
    std::function<EngineDetailObject&(engine::Object& parent)> engineDetailObject{};
    engine::Ref<Engine> engine{};
    engine::Ref<EngineRepairLighting> engineRepairLighting{};
  };

  static constexpr int kFewestMissing = 3;
  static constexpr int kMostMissing = 5;

  EngineRepair() = default;
  explicit EngineRepair(Settings s) : settings(std::move(s)) {}

  void Init();
  void InitEvents();
  void StartAction();
  void Show(std::function<void()> onComplete);
  /// A part pulled out of the list; true when it is in the hand.
  bool DetailClickHandler(engine::Image& image, EngineDetailType engineDetailType);
  void CheckComplete(EngineDetailObject& engineDetailObject);
  void OnDetailDrop(engine::Image* image);

  int detailsCount() const { return count; }
  int fixedDetails() const { return fixed; }

  engine::Event<> OnComplete;

 private:
  Settings settings;
  int fixed = 0;
  std::vector<EngineDetailType> addedDetails;
  int count = 0;
  engine::Ref<engine::Image> cachedImage;
  engine::Ref<EngineDetailObject> inHand;
};

}  // namespace garage
