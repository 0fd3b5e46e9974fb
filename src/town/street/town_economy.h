#pragma once
// What the town asks of the economy, which sits above it: the drop a return to the street may
// bring, and the service that hands a prize over and tells its listeners (the counters' flights).
#include <glm/vec3.hpp>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "foundation/catalogues/prizes_info.h"

namespace town {

class ITownDrops {
 public:
  virtual ~ITownDrops() = default;
  virtual bool IsCurrentSignDone() const = 0;
  /// Clears the completed sign and forgets the building it was for.
  virtual void ClearCurrentSign() = 0;
  /// The follow-up roll after a return; a prize to show in the reward panel, or none.
  virtual const foundation::PrizeModel* CheckForDrop() = 0;
};

/// A prize handed over: where it came from, whether that is a canvas position, what to pop in
/// instead of the counter's slot, and how long the flight waits.
using PrizeRecievedEvent = engine::Event<const foundation::PrizeModel&, glm::vec3, bool, engine::Object*, float>;

class ITownPrizes {
 public:
  virtual ~ITownPrizes() = default;
  virtual void CollectPrize(const foundation::PrizeModel& prize, glm::vec3 from, bool isCanvas, engine::Object* target,
                            float delay, bool playSound) = 0;
  virtual PrizeRecievedEvent& OnPrizeRecieved() = 0;
};

/// A held link to the economy, which is a component of the run and may be gone before its holder.
template <class I>
class EconomyLink {
 public:
  EconomyLink() = default;
  explicit EconomyLink(I& link) : component(dynamic_cast<engine::Component*>(&link)), raw(&link) {}
  I* get() const { return component ? raw : nullptr; }

 private:
  engine::Ref<engine::Component> component{};
  I* raw = nullptr;
};

}  // namespace town
