#pragma once
// The apartment's creator. Friends stand on the floor at different depths, walk about inside the
// room's walking area and can be carried inside its wider carrying area, which also bounds the
// furniture. A friend new to the child arrives at its own spot with a sparkle and a sound, and
// the camera can frame the spots of friends about to arrive.
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "characters/creators/character_creator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/routine.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/sprite_renderer.h"
#include "town/apartment/draggable_object.h"

namespace characters {

/// Where one friend arrives in the room; `None` marks the spot for friends without their own.
struct RoomCharacterSpawnerSettings {
  CharactersName characterName = CharactersName::None;
  engine::Ref<engine::Object> characterPositionTransform;
  engine::Ref<engine::ParticleEmitter> characterParticleSystem;

  glm::vec3 CharacterPosition() const;
  /// The sound on the spot, or none.
  engine::AudioSource* AudioSource() const;
};

class RoomCharacterCreator : public CharacterCreator {
 public:
  static constexpr int kRoomMaxCharacterCount = 100;
  static constexpr int kFrameRate = 60;
  /// The camera's sensor width in the room.
  static constexpr float kSensorWidth = 40.0f;
  /// The camera keeps this far inside either end of the carrying area.
  static constexpr float kScrollInset = 4.0f;
  static constexpr float kWalkSpeed = 2.0f;
  /// A dropped friend falls back to the floor in this long.
  static constexpr float kFloorFallSeconds = 0.2f;
  static constexpr float kFrameCameraSeconds = 0.75f;
  /// The flying coins aim at the counters this deep in front of the camera.
  static constexpr float kCounterDepth = 15.0f;
  /// The arrival of a new friend: a pause, the sparkle, the friend shown, the first walk.
  static constexpr float kArrivalPause = 0.1f;
  static constexpr float kSparkleDelay = 0.1f;
  static constexpr float kShowDelay = 0.4f;
  static constexpr float kFirstWalkDelay = 3.0f;
  /// The sparkle plays a little in front of the spot.
  static constexpr float kSparkleForward = 0.6f;
  static constexpr const char* kIntroHintKey = "living_room_intro_hint";

  struct Settings {
    CharacterCreator::Settings base;
    engine::Ref<engine::Object> backButton;
    engine::Ref<engine::Object> draggablesRoot;
    engine::Ref<engine::Object> backgroundObjectsRoot;
    std::vector<RoomCharacterSpawnerSettings> charactersSpawnerSettings;
    std::vector<engine::Ref<town::DraggableObject>> draggedObjects;
    /// Pictures that only mark the walking and the carrying areas; hidden at start.
    engine::Ref<engine::SpriteRenderer> charactersMoveArea;
    engine::Ref<engine::SpriteRenderer> charactersDragArea;
  };

  RoomCharacterCreator() = default;
  explicit RoomCharacterCreator(Settings settings) : CharacterCreator(std::move(settings.base)), settings(std::move(settings)) {}

  using CharacterCreator::CreateCharacter;

  /// Furniture and decorations still locked, hidden until their prize is won.
  std::vector<engine::Ref<town::DraggableObject>> lockedDraggableObjects;
  glm::vec3 charactersMoveAreaMinValues{0.0f};
  glm::vec3 charactersMoveAreaMaxValues{0.0f};
  glm::vec3 charactersDragAreaMinValues{0.0f};
  glm::vec3 charactersDragAreaMaxValues{0.0f};

  const std::vector<RoomCharacterSpawnerSettings>& charactersSpawnerSettings() const { return settings.charactersSpawnerSettings; }
  const std::vector<engine::Ref<town::DraggableObject>>& draggedObjects() const { return settings.draggedObjects; }

  /// A dropped friend falls back to the floor.
  void ReturnToFloor(StreetCharacterController& character);
  void ClampCharacter(StreetCharacterController& character, bool clampX, bool clampZ);
  /// The arrival of a friend new to the child; `onComplete` runs once it shows.
  engine::Routine CreateCharacterFirstTime(CharactersName charactersName, std::function<void()> onComplete,
                                           bool useGeneralPosition);
  /// Frames the camera on the spots of friends about to arrive, then calls `onComplete`.
  void CenterCameraBetweenCharacters(const std::vector<CharactersName>& characters, std::function<void()> onComplete);
  /// The friend's own spot, else the first spot; none without spots.
  const RoomCharacterSpawnerSettings* GetRoomCharacterSpawnerSettings(CharactersName charactersName) const;
  void LoadTownScene();
  /// The first drop of a friend that has just arrived.
  void MarkClosetHintAsDone(StreetCharacterController& character);

  int MaxCharacterCount() const override { return kRoomMaxCharacterCount; }
  glm::vec3 CharacterRandomPosition(int charIndex) override;
  CharacterBlueprint* CreateCharacter(CharactersName name) override;
  void ReceiveBubbleReward(StreetCharacterController& characterController) override;
  void InitCharacter(CharactersName name, bool characterVisibleInScene, glm::vec3 position) override;
  void MoveCharacter(StreetCharacterController& character) override;
  void CharacterStopDrag(DragDropTracker& character) override;

 private:
  void OnSceneStart() override;

  void MeasureAreas();
  void UnlockFurniture();
  void GiveDragLimits(StreetCharacterController& controller) const;
  float RandomDepth() const;

  Settings settings;
};

}  // namespace characters
