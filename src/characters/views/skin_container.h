#pragma once
// The skeleton data that holds every garment one friend can wear, each garment a skin named after it.
#include <memory>

#include "foundation/names.h"

namespace engine {
struct RigData;
}

namespace characters {

struct SkinContainer {
  foundation::CharactersName character = foundation::CharactersName::None;
  std::shared_ptr<const engine::RigData> skeletonWithSkins{};

  const engine::RigData* Skeleton() const { return skeletonWithSkins.get(); }
};

}  // namespace characters
