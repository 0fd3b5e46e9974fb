#pragma once
// What grows on the field: the plant lists, the eight holes a seed goes into, and the wheelbarrow
// the harvest goes into. A hole goes empty, seeded, growing, grown, harvested; for two friends a
// grown plant may be stolen by a crow or a mole instead.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/input/pointer_events.h"
#include "foundation/audio/audio_service.h"

namespace engine {
class BoxCollider2D;
class Collider;
class SpriteRenderer;
}  // namespace engine

namespace farm {

class Farmer;
class Mole;

enum class PlantType : int { None = 0, Carrot = 1, Corn = 2, Eggplant = 3, Strawberry = 4 };

struct Plant {
  PlantType plantType = PlantType::None;
  std::string seed{};
  /// Shown in the wheelbarrow and in a thief's grip.
  std::string ripePlant{};
  /// The growth pictures, in order.
  std::vector<std::string> plantStages{};
};

/// A list of plants a seed is drawn from, kept in the scene and handed to the farmer.
class Vegetables : public engine::Component {
 public:
  explicit Vegetables(std::vector<Plant> plants) : plants(std::move(plants)) {}

  std::vector<Plant> plants;
};

/// The farm's designer numbers and plant lists; a missing or unfit value is logged and the default kept.
struct FarmData {
  std::vector<Plant> vegetables{};
  std::vector<Plant> flowers{};
  int countCrow = 4;
  int countMole = 4;
  /// Seconds between two laying rounds in the hen house.
  int layingCallback = 3;
  /// World units a second of the farmer along a line.
  float dragSpeed = 8.0f;

  static FarmData Load(std::string_view path = "data/minigames/farm.json");
};

struct SeedData {
  engine::Template seed{};
  Plant plant{};
  glm::vec3 position{0.0f};
};

enum class PlantPositionType : int { Top = 0, Bottom = 1 };

class PlantHole : public engine::Component, public engine::PressListener {
 public:
  struct Settings {
    PlantPositionType plantType = PlantPositionType::Top;
    engine::ClipRef moleComesOut{};
    engine::ClipRef molePullingVeg{};
    engine::ClipRef plantsGrow{};
    engine::ClipRef pickVegetables{};
  };

  PlantHole() = default;
  explicit PlantHole(Settings s) : settings(std::move(s)) {}
  void Construct(foundation::AudioService& audio) { soundController = audio; }

  void Init(Farmer& farmer);
  glm::vec3 Position() const;
  PlantPositionType PositionType() const { return settings.plantType; }
  bool IsSaved() const { return isSaved; }
  void CreateSeed(const SeedData& seed);
  engine::Routine PlantGrow();
  /// Starts the growth on this hole; a growth already running goes on alone.
  void StartGrowing();
  void ApplyWorkDone();
  void HandelMouseInput();
  void Watering();
  void ShowMole();
  /// The thief takes the plant: it shows ripe and is handed over.
  engine::Transform* VegetableStealing();

  bool planted() const { return plantPlanted; }
  bool grown() const { return growned; }
  bool collected() const { return plantCollected; }
  bool growing() const { return watering; }
  bool hasMole() const { return containsMole; }
  Mole* mole() const { return holeMole.get(); }
  engine::SpriteRenderer* seedPicture() const { return currentSeed.get(); }
  const SeedData& seed() const { return seedData; }

  engine::Event<> OnPlantSeed;
  engine::Event<> OnPlantGrown;
  engine::Event<> OnPlantStealing;
  engine::Event<> OnPlantSaved;
  engine::Event<> OnPlantCollected;

  /// Every hole that still has a plant to harvest.
  static inline std::vector<engine::Ref<PlantHole>> allPlants{};
  /// The hole worked last.
  static inline engine::Ref<PlantHole> currentPlant{};

  bool isFarmerOnTop = false;

 private:
  void OnSceneStart() override;
  void Tick() override;
  void MousePressed() override {}
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  Farmer* worker() const { return farmer.get(); }
  void PlayClip(const engine::ClipRef& clip);

  Settings settings;
  engine::Ref<foundation::AudioService> soundController{};
  engine::Ref<Mole> holeMole{};
  SeedData seedData{};
  std::vector<std::string> plantStages{};
  engine::Ref<engine::SpriteRenderer> currentSeed{};
  int indexStatePlant = 0;
  bool isSaved = false;
  bool growned = false;
  engine::Ref<Farmer> farmer{};
  bool watering = false;
  bool plantPlanted = false;
  bool plantCollected = false;
  bool containsMole = false;
  bool hooked = false;
  bool moleShownHooked = false;
  engine::Ref<engine::Collider> holeCollider2D{};
  engine::Ref<engine::Collider> farmerCollider2D{};
};

/// The barrow the farmer pushes at harvest; each kind of plant picked shows in it once.
class GardenWheelbarrow : public engine::Component {
 public:
  struct Settings {
    /// Where picked plants show.
    std::vector<engine::Ref<engine::Object>> points{};
    /// A shown plant.
    engine::Template plantTemplate{};
  };

  GardenWheelbarrow() = default;
  explicit GardenWheelbarrow(Settings s) : settings(std::move(s)) {}

  void CollectPlant(const Plant& plant);
  int collected() const { return numberOfCollectedPlants; }
  size_t shown() const { return plantTypes.size(); }

 private:
  Settings settings;
  size_t index = 0;
  std::vector<PlantType> plantTypes{};
  int numberOfCollectedPlants = 0;
};

}  // namespace farm
