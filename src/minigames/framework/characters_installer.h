#pragma once
// The friends' looks a game can show, one template per friend, handed to the scene as one list.
#include <functional>
#include <vector>

#include "foundation/names.h"

namespace engine {
class Container;
class Object;
}  // namespace engine

namespace minigames {

struct AnimalData {
  foundation::CharactersName animalCharacter = foundation::CharactersName::None;
  /// Builds that friend's view under a parent.
  std::function<engine::Object&(engine::Object&)> animalTemplate{};
};

class CharactersInstaller {
 public:
  CharactersInstaller() = default;
  explicit CharactersInstaller(std::vector<AnimalData> animalData) : animalData(std::move(animalData)) {}

  void InstallBindings(engine::Container& container);

  std::vector<AnimalData> animalData;
};

}  // namespace minigames
