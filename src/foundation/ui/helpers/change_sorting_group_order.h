#pragma once
// Lifts a sorting group above its neighbours for a while (a thing being dragged, a character in
// front of a counter) and puts it back where the scene had it.
#include <cstdint>

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class SortingGroup;
}

namespace foundation {

class ChangeSortingGroupOrder : public engine::Component {
 public:
  void ChangeOrder(int32_t newOrder);
  /// Back to the order the group had when the scene started.
  void ResetOrder();

  int32_t originalOrder() const { return original; }
  int32_t curOrder() const { return current; }

 private:
  void OnSceneStart() override;

  engine::Ref<engine::SortingGroup> sortingGroup{};
  int32_t original = -1;
  int32_t current = -1;
};

}  // namespace foundation
