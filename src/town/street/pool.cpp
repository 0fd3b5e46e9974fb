/*
 * Fills caller-owned lists with inactive copies and hands out the first idle one. Being inactive
 * is the only mark of a free entry, so deactivating an object is enough to return it.
 */
#include "town/street/pool.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

namespace town {

void Pool::PoolObjects(Objects& objects, int poolCount, const engine::Template& objectTemplate, engine::Object* parent) {
  for (int i = 0; i < poolCount; ++i) {
    engine::Object& o = scene().Instantiate(objectTemplate, object().name() + " item " + std::to_string(objects.size()), parent);
    o.SetActive(false);
    objects.emplace_back(o);
  }
}

engine::Object* Pool::GetPoolObject(const Objects& objects, int poolCount) const {
  // Bounded by both numbers: a poolCount of 5 on a list of 3 checks 3 entries.
  int n = std::min(poolCount, static_cast<int>(objects.size()));
  for (int i = 0; i < n; ++i) {
    engine::Object* o = objects[i].get();
    if (o && !o->activeInHierarchy()) return o;
  }
  return nullptr;
}

engine::Object* Pool::Spawn(const Objects& objects, int poolCount) {
  engine::Object* o = GetPoolObject(objects, poolCount);
  if (!o) return nullptr;
  o->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  o->SetActive(true);
  return o;
}

}  // namespace town
