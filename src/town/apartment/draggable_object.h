#pragma once
// A piece of furniture or a decoration in the apartment that the child can pick up and put
// somewhere else. It stays where it was last put down, also after the game is closed. A prize
// decoration carries the prize id that unlocks it.
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/core/object.h"
#include "engine/core/tween.h"
#include "engine/physics/physics3d.h"
#include "engine/render/sprite_renderer.h"
namespace characters {
class DragDropTracker;
class RoomCharacterCreator;
}  // namespace characters

namespace town {

class DraggableObject : public engine::Component {
 public:
  /// The object layer furniture is on.
  static constexpr int kDraggableObjectsLayer = 9;
  static constexpr const char* kDraggableObjectsLayerName = "DraggableObjects";
  /// The place is written this long after a drop, once the piece has settled.
  static constexpr float kSaveDelay = 2.0f;
  static constexpr const char* kKeySuffix = "_pos";

  struct Settings {
    /// Empty for ordinary furniture; else the apartment prize that unlocks it.
    std::string id;
    engine::Ref<characters::RoomCharacterCreator> roomCharacterCreator;
  };

  DraggableObject() = default;
  explicit DraggableObject(Settings settings) : settings(std::move(settings)) {}

  const std::string& Id() const { return settings.id; }
  /// The piece's name followed by "_pos"; the names are unique in the room.
  std::string PlayerPrefKey() const;
  engine::SpriteRenderer* GetSpriteRenderer();

  /// "x,y,z" in the same locale-free numbers that `ParsePosition` reads.
  static std::string FormatPosition(glm::vec3 position);
  /// None for text that is not three numbers.
  static std::optional<glm::vec3> ParsePosition(std::string_view text);

 private:
  void OnCreated() override;

  void DragStarted(characters::DragDropTracker& tracker);
  void Moved(characters::DragDropTracker& tracker);
  void Dropped(characters::DragDropTracker& tracker);
  void RestorePosition();
  void SavePosition();

  Settings settings;
  engine::Ref<engine::Collider3D> collider;
  engine::Ref<engine::Rigidbody3D> rigidBody;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
};

}  // namespace town
