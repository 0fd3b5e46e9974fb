#pragma once
// A small pool of ready-made copies of a template, kept inactive until one is needed.
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace town {

class Pool : public engine::Component {
 public:
  using Objects = std::vector<engine::Ref<engine::Object>>;

  /// Makes poolCount inactive copies of the template under parent and appends them to the list.
  void PoolObjects(Objects& objects, int poolCount, const engine::Template& objectTemplate, engine::Object* parent);
  /// The first of the first poolCount entries that is not active; null when all are.
  engine::Object* GetPoolObject(const Objects& objects, int poolCount) const;
  /// A free entry, upright and activated; null when all are in use.
  engine::Object* Spawn(const Objects& objects, int poolCount);
};

}  // namespace town
