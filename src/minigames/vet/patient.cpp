#include "minigames/vet/patient.h"

#include <vector>

#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "minigames/vet/wounds.h"

namespace vet {

namespace {

using foundation::CharactersName;
using Type = WoundBase::WoundType;
using Spot = WoundBase::WoundSpot;

struct AnchorAt {
  Type type;
  Spot spot;
  glm::vec2 at;  // on the view, from its feet, in world units
};

// Where each patient's sore spots sit, as the friend is drawn sitting in the cabinet.
std::vector<AnchorAt> AnchorsOf(CharactersName name) {
  switch (name) {
    case CharactersName::Dunmo:
      return {{Type::Bruise, Spot::Head, {-0.25f, 2.55f}},
              {Type::Bruise, Spot::Hand, {0.7f, 1.25f}},
              {Type::Bruise, Spot::Body, {-0.2f, 1.35f}},
              {Type::Wound, Spot::Body, {0.15f, 0.75f}},
              {Type::Wound, Spot::Hand, {-0.75f, 1.0f}}};
    case CharactersName::Torvik:
      return {{Type::Bruise, Spot::Hand, {0.7f, 1.25f}},
              {Type::Bruise, Spot::Head, {0.25f, 2.6f}},
              {Type::Scorch, Spot::Head, {-0.3f, 2.35f}},
              {Type::Scorch, Spot::Body, {0.15f, 1.45f}},
              {Type::Scorch, Spot::Hand, {-0.7f, 1.2f}},
              {Type::Drinks, Spot::Head, {0.2f, 2.05f}}};
    case CharactersName::Jelvy:
      return {{Type::Thermometer, Spot::Head, {0.2f, 1.75f}},
              {Type::Food, Spot::Head, {0.2f, 1.75f}},
              {Type::Ice, Spot::Head, {0.0f, 2.8f}},
              {Type::Scarf, Spot::Body, {0.0f, 1.75f}}};
    default:
      return {};
  }
}

}  // namespace

void PatientParts(engine::Object& view, foundation::BuildingName, foundation::CharactersName name) {
  std::vector<WoundAnchor> anchors;
  int i = 0;
  for (const AnchorAt& a : AnchorsOf(name)) {
    engine::Object& point = view.CreateChild("Care Anchor " + std::to_string(++i));
    point.transform().SetLocalPosition({a.at.x, a.at.y, 0.0f});
    anchors.push_back({.point = point, .comparer = a.type, .value = a.spot});
  }
  view.Add<WoundTransporter>(std::move(anchors));
  // A patient is treated, not picked up: its body leaves every press to the spots on it.
  if (auto* body = view.Get<engine::BoxCollider2D>()) body->SetEnabled(false);
  // The clinic's own look for the patient: nothing worn on its head or body in the cabinet.
  view.Add<SpriteDisabler>();
}

}  // namespace vet
