#pragma once
// Small helpers for pictures on the card.
#include <memory>
#include <string>
#include "engine/animation/rig.h"

namespace engine {
class Object;
struct RigData;
}  // namespace engine

namespace characters {

class AnimationCardHelper {
 public:
  /// The layer on the object and on each of its own children.
  static void SetLayerToChildren(engine::Object& object, int layer);
  /// A rig of the first character of the data, under `parent`, at a hundredth of its drawn size.
  static engine::Rig& SetCharAnim(engine::Object& parent, std::shared_ptr<const engine::RigData> data);
};

}  // namespace characters
