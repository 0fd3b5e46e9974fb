#pragma once
// What the clinic adds to a patient's view: the anchors where its sore spots sit, and the pictures
// the cabinet hides.
#include <array>

#include "engine/core/object.h"
#include "foundation/names.h"

namespace vet {

/// The friends the clinic treats; each has a queue of its own.
inline constexpr std::array<foundation::CharactersName, 4> kPatients = {
    foundation::CharactersName::Dunmo, foundation::CharactersName::Torvik, foundation::CharactersName::Jelvy,
    foundation::CharactersName::Dabbit};

/// The state machine of a patient's view.
inline constexpr const char* kPatientController = "vet";

void PatientParts(engine::Object& view, foundation::BuildingName place, foundation::CharactersName name);

}  // namespace vet
