#pragma once
// Makes a friend's view for the place being played: one view template for every pair of place and
// friend, so the same friend can look and move differently in the street, the room and each game.
// There is no fallback: a pair without a template gives no view.
#include <functional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "foundation/names.h"

#include "foundation/save/save_system.h"

namespace characters {

class CharacterBlueprint;
class SkinsManager;

class BlueprintSpawner : public engine::Component {
 public:
  struct CharacterContext {
    foundation::BuildingName buildingName = foundation::BuildingName::UNDEFINED;
    foundation::CharactersName name = foundation::CharactersName::None;
    /// Builds the view under the object it is given; the root carries the `CharacterBlueprint`.
    engine::Template blueprint{};
  };

  struct Settings {
    std::vector<CharacterContext> blueprints{};
  };

  BlueprintSpawner() = default;
  explicit BlueprintSpawner(Settings settings) : settings(std::move(settings)) {}

  void Construct(foundation::SaveSystem& saveSystem, characters::SkinsManager& skinsManager);

  /// A new view in the active scene, dressed from the save; none for a pair without a template.
  virtual CharacterBlueprint* SetCharacter(foundation::BuildingName building, foundation::CharactersName character,
                                           glm::vec3 position, glm::quat rotation);
  virtual CharacterBlueprint* SetCharacter(foundation::BuildingName building, foundation::CharactersName character);
  /// The pair's entry, without making anything.
  virtual const CharacterContext* FindCharacter(foundation::BuildingName building, foundation::CharactersName name) const;
  /// Dresses the view's rig when the child owns the friend.
  CharacterBlueprint* SetupClothes(foundation::CharactersName character, CharacterBlueprint& view);

  const std::vector<CharacterContext>& Blueprints() const { return settings.blueprints; }
  characters::SkinsManager* SkinsManager() const;
  /// The view made last.
  CharacterBlueprint* ActiveBlueprint() const;

 private:
  Settings settings;
  engine::Ref<foundation::SaveSystem> saveSystem;
  engine::Ref<characters::SkinsManager> skinsManager;
  engine::Ref<CharacterBlueprint> activeBlueprint;
};

/// The pieces a place adds to every friend's view (a controller, a drag tracker, bubbles), built
/// inside the template right after the view.
using ViewExtras = std::function<void(engine::Object& view, foundation::BuildingName place, foundation::CharactersName name)>;

/// The street's and the room's view of each of the nine friends.
std::vector<BlueprintSpawner::CharacterContext> FriendBlueprints(const ViewExtras& extras = {});

/// The run's spawner on a surviving object.
BlueprintSpawner& MakeBlueprintSpawner(engine::Scene& persistent, std::vector<BlueprintSpawner::CharacterContext> blueprints,
                                       engine::Object* parent = nullptr);

}  // namespace characters
