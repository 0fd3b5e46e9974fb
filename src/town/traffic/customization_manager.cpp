/*
 * Dresses one current car at a time from its own list of part details. Init makes a car current
 * and fills the list with the kinds that car has slots for; LoadCustomization then puts on each
 * saved part by kind and id. Customize and ResetCarCustomization act on the car of the latest Init
 * and do nothing when there is none.
 */
#include "town/traffic/customization_manager.h"

#include <algorithm>

#include "engine/core/log.h"

namespace town {

void CustomizationManager::Construct(foundation::CarsCustomizationRepository& repository, foundation::SaveSystem& save) {
  carsCustomizationRepository = repository;
  saveSystem = save;
}

void CustomizationManager::Init(CustomizationCarBase& car) {
  customizationCar_ = car;
  LoadParts();
}

void CustomizationManager::LoadParts() {
  auto* car = customizationCar_.get();
  if (!car || !carsCustomizationRepository) return;
  for (foundation::PartType type : car->GetCustomizationPartTypes()) {
    // The list is kept between cars and a kind is loaded whole, so one entry shows it is there.
    // After a car with Lamp, a car with Lamp and Siren adds only the Siren details.
    bool loaded = std::any_of(customizationDetails_.begin(), customizationDetails_.end(),
                              [type](const foundation::CarCustomizationDetail& d) { return d.partType == type; });
    if (loaded) continue;
    for (const auto& detail : carsCustomizationRepository->CarsCustomizationDetails()) {
      // Copied because Customize writes a particle into the entry, which must not reach the
      // repository's own.
      if (detail.partType == type) customizationDetails_.push_back(foundation::CarCustomizationDetail::CopyOf(detail));
    }
  }
}

void CustomizationManager::LoadCustomization(CustomizationCarBase& car) { LoadCustomization(car, {}); }

void CustomizationManager::LoadCustomization(CustomizationCarBase& car, const std::vector<foundation::PartType>& execludedParts) {
  Init(car);
  // Without saved data for the type the car keeps what it wears.
  if (!saveSystem || !saveSystem->carsData.HasCarData(car.CarType())) return;
  for (const auto& part : saveSystem->carsData.GetCarData(car.CarType()).customizePartsData) {
    if (std::find(execludedParts.begin(), execludedParts.end(), part.partType) != execludedParts.end()) continue;
    Customize(part.partType, part.partId, nullptr);
  }
}

void CustomizationManager::Customize(foundation::PartType partType, const std::string& id, engine::Ref<engine::Object> particle) {
  auto* car = customizationCar_.get();
  if (!car) return;
  auto found = std::find_if(customizationDetails_.begin(), customizationDetails_.end(),
                            [&](const foundation::CarCustomizationDetail& d) { return d.partType == partType && d.id == id; });
  if (found == customizationDetails_.end()) {
    // A part the catalogue no longer has (or the car has no spot for) is left off.
    engine::log::Warning("No car part {} of kind {}: skipped", id, foundation::Name(partType));
    return;
  }
  // Overwritten on every call, so a null particle also clears the one from an earlier call.
  found->particle = particle;
  car->Customize(*found);
}

void CustomizationManager::ResetCarCustomization() {
  auto* car = customizationCar_.get();
  if (!car) return;
  car->UnCustomize();
  // Saved parts are kept by car type, so all cars of this type share what is deleted here.
  if (saveSystem) saveSystem->carsData.DeleteCarData(car->CarType());
}

}  // namespace town
