/*
 * Reads the plant lists and tuning numbers from designer data, takes each hole from seed to picked
 * plant, and fills the wheelbarrow. A press on a hole and a collider entering it both lead to
 * ApplyWorkDone, which chooses the work by the farmer's current stage. The results go out as
 * events: a landed seed, a grown plant and a theft are what the field's states count. allPlants
 * holds the holes still to be harvested, and currentPlant remembers the hole last worked on.
 */
#include "minigames/farm/field/plants.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/audio/audio_service.h"
#include "minigames/farm/farmer.h"
#include "minigames/farm/field/defending.h"
#include "minigames/framework/designer_data.h"
#include "minigames/framework/helper.h"

namespace farm {

namespace {

constexpr float kReachOffset = 1.2f;
constexpr float kWalkToHoleSeconds = 2.0f;
constexpr float kSeedDropSeconds = 1.0f;
// Time per growth picture, so a plant with five of them needs one second.
constexpr float kGrowthStepSeconds = 0.2f;
// A seed sorts inside its hole: in a bottom hole in front of what a top hole shows.
constexpr int kTopSeedOrder = 5;
constexpr int kBottomSeedOrder = 7;

// The match is exact and case-sensitive: "Corn" is found, while "corn" or an unlisted name gives
// None.
PlantType TypeNamed(const std::string& name) {
  if (name == "Carrot") return PlantType::Carrot;
  if (name == "Corn") return PlantType::Corn;
  if (name == "Eggplant") return PlantType::Eggplant;
  if (name == "Strawberry") return PlantType::Strawberry;
  return PlantType::None;
}

// A missing or wrong list gives an empty result and a warning. Rows that are not objects are
// skipped, and a key missing from a row becomes an empty string.
std::vector<Plant> ReadPlants(const nlohmann::json& j, std::string_view path, const char* key) {
  std::vector<Plant> out;
  auto it = j.find(key);
  if (it == j.end() || !it->is_array()) {
    engine::log::Warning("designer data {}: {} is not a list", path, key);
    return out;
  }
  for (const auto& row : *it) {
    if (!row.is_object()) continue;
    Plant plant{.plantType = TypeNamed(row.value("plantType", "")), .seed = row.value("seed", ""), .ripePlant = row.value("ripePlant", "")};
    if (auto stages = row.find("plantStages"); stages != row.end() && stages->is_array()) {
      // The order matters: growth shows these pictures from first to last, and the harvest picks
      // the last but one.
      for (const auto& s : *stages) {
        if (s.is_string()) plant.plantStages.push_back(s.get<std::string>());
      }
    }
    out.push_back(std::move(plant));
  }
  return out;
}

// An absent key silently keeps the default already in value; a non-number, zero or a negative
// number keeps it with a warning. A countCrow of 0 changes nothing, one of 5 is taken.
template <class T>
void ReadPositive(const nlohmann::json& j, std::string_view path, const char* key, T& value) {
  auto it = j.find(key);
  if (it == j.end()) return;
  if (!it->is_number() || it->get<double>() <= 0.0) {
    engine::log::Warning("designer data {}: {} must be above 0, keeping {}", path, key, value);
    return;
  }
  value = it->get<T>();
}

}  // namespace

// If the file cannot be read or is not an object, the caller gets the defaults of FarmData with no
// plants.
FarmData FarmData::Load(std::string_view path) {
  FarmData out;
  auto j = minigames::designer_data::Read(path);
  if (!j || !j->is_object()) return out;
  out.vegetables = ReadPlants(*j, path, "vegetables");
  out.flowers = ReadPlants(*j, path, "flowers");
  ReadPositive(*j, path, "countCrow", out.countCrow);
  ReadPositive(*j, path, "countMole", out.countMole);
  ReadPositive(*j, path, "layingCallback", out.layingCallback);
  ReadPositive(*j, path, "dragSpeed", out.dragSpeed);
  return out;
}

// --- A hole --------------------------------------------------------------------------------------

void PlantHole::Init(Farmer& f) { farmer = f; }

glm::vec3 PlantHole::Position() const { return transform().position(); }

void PlantHole::OnSceneStart() {
  if (object().childCount() > 0) {
    // The mole is looked for on the first child only, so its place in the hierarchy matters.
    if (auto* m = object().child(0).Get<Mole>()) holeMole = *m;
  }
  if (Mole* m = holeMole.get(); m && !hooked) {
    hooked = true;
    if (Farmer* f = worker()) m->SetFarmer(*f);
    m->OnPlantStealed.Add(*this, [this] {
      // Watering listens to this event and takes a heart for it.
      OnPlantStealing();
      containsMole = false;
      Farm::PlaySound("mole_stealed");
      // A stolen plant cannot be picked, so its hole leaves the list; otherwise the harvest would
      // wait for it for ever.
      std::erase_if(allPlants, [this](const engine::Ref<PlantHole>& h) { return !h || h.get() == this; });
      if (Mole* mole = holeMole.get()) mole->object().SetActive(false);
    });
    m->OnPlantSaved.Add(*this, [this] {
      containsMole = false;
      OnPlantSaved();
    });
  }
  // From here on the harvest counts this hole, until it is picked or its mole takes the plant.
  allPlants.emplace_back(*this);
  if (auto* c = Get<engine::Collider>()) holeCollider2D = *c;
  if (Farmer* f = worker()) {
    if (auto* c = f->Get<engine::Collider>()) farmerCollider2D = *c;
  }
}

// Each hole checks the press for itself; HandelMouseInput sorts out whether it was meant for this
// one.
void PlantHole::Tick() {
  if (engine::Input::MouseButtonDown()) HandelMouseInput();
}

void PlantHole::PlayClip(const engine::ClipRef& clip) {
  if (auto* s = soundController.get(); s && clip) s->PlaySound(clip);
}

void PlantHole::HandelMouseInput() {
  engine::Camera* camera = engine::Camera::main();
  Farmer* f = worker();
  if (!camera || !f) return;
  glm::vec2 screen = engine::Input::PointerPosition();
  glm::vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  bool onHole = false;
  for (engine::Collider* hit : engine::Physics2D::OverlapPointAll({world.x, world.y})) {
    // The farmer wins over a hole beneath him, in whatever order the hits come, since the hole is
    // only noted until the loop ends.
    if (hit == farmerCollider2D.get()) return;
    onHole = onHole || hit == holeCollider2D.get();
  }
  if (!onHole) return;
  if (auto* hint = f->Pointer()) hint->Show(false);
  // Checked after the hint is hidden, so a press on the hole clears the hint even while the farmer
  // is busy.
  if (f->isMoving || f->isWorking) return;
  FarmStage stage = f->farmStageValue();
  // While guarding, a hole whose mole is already beaten ignores the press, and for Tibbet so does
  // a hole with no mole up.
  if (stage == FarmStage::Saving) {
    Mole* m = holeMole.get();
    if (m && m->saved()) return;
    if (!containsMole && f->charactersName == foundation::CharactersName::Tibbet) return;
  }
  if ((stage == FarmStage::Plant && plantPlanted) || (stage == FarmStage::Watering && growned) ||
      (stage == FarmStage::Collect && plantCollected)) {
    return;
  }
  // The farmer was last at work here, so the work is done without another walk.
  if (currentPlant.get() == this) {
    isFarmerOnTop = true;
    ApplyWorkDone();
    return;
  }
  // The hole may be gone by the time the farmer arrives, so the callback checks a handle.
  engine::Ref<PlantHole> self = *this;
  f->GoToTarget(object(), kReachOffset, kWalkToHoleSeconds, [self] {
    if (PlantHole* hole = self.get()) {
      hole->isFarmerOnTop = true;
      hole->ApplyWorkDone();
    }
  });
}

void PlantHole::OnTriggerEnter(engine::Collider& other) {
  engine::Object& o = other.object();
  // Comes before the search for a farmer, so a scarecrow protects the plant even if no farmer is
  // found on its object or above it.
  if (o.Get<Scarecrow>()) isSaved = true;
  Farmer* f = o.Get<Farmer>();
  if (!f) f = o.GetInParent<Farmer>();
  if (!f) return;
  // Noted even when the farmer is moving or busy, because ShowMole's handler relies on it later.
  isFarmerOnTop = true;
  if (f->isMoving || f->isWorking) return;
  FarmStage stage = f->farmStageValue();
  if (stage == FarmStage::Saving && !containsMole) return;
  // The pointer argument only selects the type and is not read. The tool may sit on the colliding
  // object or on one of its children.
  auto carries = [&o]<class T>(T*) { return o.Get<T>() || !o.GetAllInChildren<T>().empty(); };
  if (stage == FarmStage::Watering && !carries(static_cast<WateringCan*>(nullptr))) return;
  if (stage == FarmStage::CleanUp && !carries(static_cast<PlantingTool*>(nullptr))) return;
  if (containsMole) f->onTopOfMole = true;
  // Touching works only while dragging; for a pressed hole the work comes from the callback at the
  // end of the walk.
  if (f->isDrag) ApplyWorkDone();
}

void PlantHole::OnTriggerExit(engine::Collider& other) {
  isFarmerOnTop = false;
  Farmer* f = worker();
  bool dragged = f && f->isDrag;
  // Without dragging, currentPlant survives the exit, and a further press on the hole then skips
  // the walk.
  if (currentPlant.get() == this && dragged) currentPlant = engine::Ref<PlantHole>();
  if (other.object().Get<Scarecrow>()) isSaved = false;
  if (containsMole && dragged) {
    f->onTopOfMole = false;
    if (Mole* m = holeMole.get()) m->isSaving = false;
  }
}

// Records the hole before looking at the stage, so it counts as current even if there is nothing
// left to do. The checks repeat those in HandelMouseInput because a touch gets here without them.
void PlantHole::ApplyWorkDone() {
  currentPlant = *this;
  Farmer* f = worker();
  if (!f) return;
  switch (f->farmStageValue()) {
    case FarmStage::Plant:
      if (plantPlanted) return;
      seedData = f->GetRandomPlant();
      // Kept on the hole because both the growth and the harvest use the list later.
      plantStages = seedData.plant.plantStages;
      if (!f->isDrag) f->OneTimeWork();
      CreateSeed(seedData);
      break;
    case FarmStage::Watering:
      if (growned) return;
      // The farmer learns the hole before his work starts. Growth is started directly here only
      // when he is dragged.
      f->SetCurrentPlantHole(this);
      if (!f->isDrag) {
        f->OneTimeWork();
      } else {
        StartGrowing();
      }
      break;
    case FarmStage::Saving: {
      Mole* m = holeMole.get();
      if (containsMole && !f->isMoving && m && !m->saved()) {
        f->onTopOfMole = true;
        // The second argument, stopMoleStealing, is true for a farmer who walked here and false
        // for a dragged one.
        m->SavePlant(false, !f->isDrag);
      }
      break;
    }
    case FarmStage::Collect: {
      if (!f->GardenWheelBarrow() || !plantPlanted || plantCollected) return;
      engine::SpriteRenderer* picture = currentSeed.get();
      // A carrot is pulled out whole, so its picture goes; other plants keep one.
      if (seedData.plant.plantType == PlantType::Carrot) {
        if (picture) picture->object().Destroy();
      } else if (picture) {
        // The stalk stays where the crop was picked; a plant drawn in fewer pictures shows ripe.
        const std::string& left = plantStages.size() >= 2 ? plantStages[plantStages.size() - 2] : seedData.plant.ripePlant;
        // With four stages the third picture stays, at index 2; with one or none it is the ripe
        // picture. An empty name leaves the picture as it was.
        if (!left.empty()) picture->SetSprite(left);
      }
      f->CollectPlant(seedData.plant);
      PlayClip(settings.pickVegetables);
      plantCollected = true;
      std::erase_if(allPlants, [this](const engine::Ref<PlantHole>& h) { return !h || h.get() == this; });
      // The hole that empties the list ends the harvest, through the handler set in CollectPlants.
      if (allPlants.empty()) f->onAllPlantsCollected();
      break;
    }
    default:
      break;
  }
}

// Without a seed object nothing is planted: plantPlanted stays false and OnPlantSeed is not
// raised.
void PlantHole::CreateSeed(const SeedData& seed) {
  if (!seed.seed) return;
  engine::Object& o = engine::ActiveScene().Instantiate(seed.seed, "Seed", &object());
  o.transform().SetLocalPosition(seed.position);
  auto* picture = o.Get<engine::SpriteRenderer>();
  if (!picture) picture = &o.Add<engine::SpriteRenderer>();
  picture->SetSprite(seed.plant.seed);
  picture->SetSortingOrder(settings.plantType == PlantPositionType::Bottom ? kBottomSeedOrder : kTopSeedOrder);
  currentSeed = *picture;
  // Set before the seed has landed, so another press during the one-second fall plants no second
  // seed.
  plantPlanted = true;
  engine::Ref<PlantHole> self = *this;
  // OnPlantSeed waits for the landing, so the sowing stage cannot end while a seed is still in the
  // air.
  engine::tween::LocalMoveY(o.transform(), 0.0f, kSeedDropSeconds).Owner(object()).OnComplete([self] {
    if (PlantHole* hole = self.get()) hole->OnPlantSeed();
  });
}

void PlantHole::StartGrowing() { StartRoutine(PlantGrow()); }

engine::Routine PlantHole::PlantGrow() {
  // A second start during growth ends here, which keeps two routines from advancing the same
  // index.
  if (watering) co_return;
  watering = true;
  PlayClip(settings.plantsGrow);
  // Waits before each picture: four stages take 0.8 seconds. With no stages the loop is skipped
  // and the plant counts as grown without a wait.
  while (indexStatePlant < static_cast<int>(plantStages.size())) {
    co_await engine::Seconds{kGrowthStepSeconds};
    if (auto* picture = currentSeed.get()) picture->SetSprite(plantStages[static_cast<size_t>(indexStatePlant)]);
    ++indexStatePlant;
  }
  // Set before the event so that its handlers find the plant grown; watering is cleared after it,
  // so a start from within a handler is still refused.
  growned = true;
  OnPlantGrown();
  watering = false;
}

// Only sets the farmer to work, and not while he is dragged; it does not start the growth.
void PlantHole::Watering() {
  Farmer* f = worker();
  if (f && !f->isDrag) f->OneTimeWork();
}

void PlantHole::ShowMole() {
  Farmer* f = worker();
  Mole* m = holeMole.get();
  if (f && f->Pointer() && m) {
    f->Pointer()->SetHint(object(), minigames::Helper::HelperType::Scale, minigames::ScreenPointOf(m->transform().position()), "click_mole",
                          true, true);
  }
  Farm::PlaySound("mole_gets_out_of_hole");
  if (!m) return;
  // The handler is added once, since the mole may come up in the same hole again.
  if (!moleShownHooked) {
    moleShownHooked = true;
    m->OnMoleShowen.Add(*this, [this] {
      // The hole counts as holding a mole only from this event on, not from the call to Show.
      containsMole = true;
      PlayClip(settings.molePullingVeg);
      engine::log::Info("{} mole is Shown", object().name());
      Farmer* w = worker();
      // A farmer already standing here causes no new trigger entry, so his work is started from
      // the handler.
      if (isFarmerOnTop && w && !w->isMoving) ApplyWorkDone();
    });
  }
  m->Show(currentSeed.get());
  PlayClip(settings.moleComesOut);
}

// Raises the theft first, so it counts even when there is no picture to take. Returns the
// transform of the plant, switched to its ripe picture if it has one, or null.
engine::Transform* PlantHole::VegetableStealing() {
  OnPlantStealing();
  engine::SpriteRenderer* picture = currentSeed.get();
  if (!picture) return nullptr;
  if (!seedData.plant.ripePlant.empty()) picture->SetSprite(seedData.plant.ripePlant);
  return &picture->transform();
}

// --- The wheelbarrow -----------------------------------------------------------------------------

void GardenWheelbarrow::CollectPlant(const Plant& plant) {
  if (Farmer* f = object().GetInParent<Farmer>()) f->SetWork(true);
  // Counts every plant, including those that get no picture below.
  ++numberOfCollectedPlants;
  // Each type is shown once, while slots remain. With three points, Carrot, Carrot, Corn fills
  // slots 0 and 1 and counts three plants; plants of type None share one slot as well.
  if (index >= settings.points.size() || std::find(plantTypes.begin(), plantTypes.end(), plant.plantType) != plantTypes.end()) return;
  engine::Object* slot = settings.points[index].get();
  if (!slot || !settings.plantTemplate) return;
  engine::Object& shown = engine::ActiveScene().Instantiate(settings.plantTemplate, "Picked", slot);
  shown.transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  if (auto* picture = shown.Get<engine::SpriteRenderer>()) picture->SetSprite(plant.ripePlant);
  plantTypes.push_back(plant.plantType);
  ++index;
}

}  // namespace farm
