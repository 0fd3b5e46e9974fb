/*
 * Builds each usable thing as a scene object and hands back the interaction attached to it. A
 * builder reads the thing's entry from the designer data, places an object, gives it its picture,
 * and lets Common add the press area, need, sign and bar. Playthings go through Plaything, which
 * also adds an animator, a sound and a seat, while things that lead elsewhere go through
 * AddDoorway. Both helpers stop short of adding the interaction, so that each builder can choose
 * its class. The parsed data is shared by all the builders and is read once, on first use.
 */
#include "town/interactions/interaction_builders.h"

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "characters/bubbles/interaction_availability_sign.h"
#include "characters/needs/character_needs_affector.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/asset_store.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/files.h"
#include "town/interactions/building_interaction.h"
#include "town/interactions/closet_interaction.h"
#include "town/interactions/interaction_parts.h"
#include "town/interactions/stereo_interaction.h"
#include "town/interactions/tire_swing_interaction.h"
#include "town/interactions/trampoline_interaction.h"

namespace town {
namespace {

using foundation::BuildingName;
using foundation::CharacterNeedType;

constexpr const char* kData = "data/town/interactions.json";
constexpr const char* kLayer = "Props";
// The bar floats a little above the thing, the sign above the bar.
constexpr float kBarGap = 0.3f;
// Both gaps are measured from the picture's top, not from each other: a picture 2.0 high has its
// bar at 2.3 and its sign at 2.8.
constexpr float kSignGap = 0.8f;

/// What the designer data says of one thing.
struct ThingData {
  // The defaults describe a thing without an entry: no time limit, so no bar, and nothing to fill,
  // so no needs affector.
  std::string name;
  int seconds = -1;
  CharacterNeedType need = CharacterNeedType::Joy;
  float fill = 0.0f;
  int pose = 0;
};

// The static is filled on the first call and kept for the rest of the run, so later edits to the
// file are not picked up. It is always a JSON object, which lets callers use value() on it without
// checking its type.
const nlohmann::json& Data() {
  static const nlohmann::json data = [] {
    std::string error;
    auto text = engine::ReadFileText(engine::Assets().Resolve(kData), error);
    if (!text) {
      engine::log::Error("Things to use: {}", error);
      return nlohmann::json::object();
    }
    // With exceptions turned off, a text that does not parse gives a discarded value. That is not
    // an object, so it ends as an empty one, like a file that could not be read.
    auto j = nlohmann::json::parse(*text, nullptr, false);
    return j.is_object() ? j : nlohmann::json::object();
  }();
  return data;
}

// Looks up one entry, filling each absent field with its default. An unknown key is logged and
// still gives a usable ThingData named after the key, so the builder goes on and the thing is
// placed.
ThingData Thing(const std::string& key) {
  ThingData t{.name = key};
  // This is a copy held for the whole function, because j below refers into it.
  const nlohmann::json things = Data().value("things", nlohmann::json::object());
  if (!things.contains(key)) {
    engine::log::Error("Things to use: no entry for {}", key);
    return t;
  }
  const auto& j = things[key];
  t.name = j.value("name", key);
  t.seconds = j.value("seconds", -1);
  // A need name that is not recognised leaves the default, Joy, in place.
  if (auto need = foundation::NeedFromName(j.value("need", std::string("Joy")))) t.need = *need;
  t.fill = j.value("fill", 0.0f);
  t.pose = j.value("pose", 0);
  return t;
}

/// The thing's picture: its box round the pivot and a named spot on it.
struct Picture {
  glm::vec2 min{-1.0f, 0.0f};
  glm::vec2 max{1.0f, 2.0f};
  // Looks the sprite up afresh and uses neither min nor max, so it can be called on a default
  // Picture. It gives nothing when the sprite is not found, and callers supply their own fallback
  // spot.
  std::optional<glm::vec2> Anchor(const std::string& sprite, const char* anchor) const {
    auto found = engine::Assets().FindSprite(sprite);
    return found ? found->Anchor(anchor) : std::nullopt;
  }
};

// A missing sprite is logged and leaves the default box, 2 wide and 2 high, standing on the pivot,
// so the thing still has an area to drop a friend on.
Picture PictureOf(const std::string& sprite) {
  Picture p;
  if (auto found = engine::Assets().FindSprite(sprite)) {
    p.min = found->min();
    p.max = found->max();
  } else {
    engine::log::Error("Things to use: no picture {}", sprite);
  }
  return p;
}

// Position and scale are local to where.parent, and depth starts at 0. Seats, bars and signs are
// added under or on this object, so they follow its scale.
engine::Object& Place(engine::Scene& s, const Placement& where, const std::string& name) {
  engine::Object& o = s.Create(name, where.parent);
  o.transform().SetLocalPosition({where.at.x, where.at.y, 0.0f});
  o.transform().SetLocalScale(where.scale);
  return o;
}

void AddPressArea(engine::Object& o, const Picture& p) {
  // The collider is centred on its offset, hence the midpoint of the box. The default box from
  // (-1, 0) to (1, 2) gives size (2, 2) and offset (0, 1).
  o.Add<engine::BoxCollider2D>(engine::BoxCollider2D::Settings{.size = p.max - p.min, .offset = (p.min + p.max) * 0.5f, .isTrigger = true});
}

/// The common parts of a thing a friend stays on: its press area, its need, bar and sign.
Interaction::Settings Common(engine::Object& o, const ThingData& t, const Picture& p, bool saved) {
  AddPressArea(o, p);
  characters::CharacterNeedsAffector* affector = nullptr;
  // Only a positive fill gets an affector. Otherwise the pointer stays null and the settings below
  // carry an empty reference.
  if (t.fill > 0.0f) {
    affector = &o.Add<characters::CharacterNeedsAffector>(
        characters::CharacterNeedsAffector::Settings{.baseChangeValues = {{t.need, t.fill}}, .needToFill = t.need});
  }
  float top = p.max.y;
  auto& sign = characters::AddInteractionAvailabilitySign(o, {0.0f, top + kSignGap, 0.0f}, "Effects", 0);
  // Energy and Bathroom have pictures of their own, and every other need shares the joy one.
  Interaction::Settings settings{
      .interactionTimeInSec = t.seconds,
      .interactionName = t.name,
      .sprite = t.need == CharacterNeedType::Energy     ? "ui/task_sleep"
                : t.need == CharacterNeedType::Bathroom ? "ui/task_toilet"
                                                        : "ui/task_joy",
      .availabilitySign = engine::Ref<characters::InteractionAvailabilitySign>(sign),
      .saveProgress = saved,
      .needsAffector = affector ? engine::Ref<characters::CharacterNeedsAffector>(*affector)
                                : engine::Ref<characters::CharacterNeedsAffector>(),
  };
  // A time of zero or less means no bar, so progressBarFillImage keeps its default.
  if (t.seconds > 0) settings.progressBarFillImage = AddProgressBar(o, {0.0f, top + kBarGap});
  return settings;
}

/// A seat at the picture's named spot, else on top of it.
engine::Object& AddSeat(engine::Object& o, const std::string& sprite, const Picture& p, const char* anchor) {
  engine::Object& seat = o.CreateChild("Seat");
  // Without the named spot the seat is centred on the pivot at 60% of the picture's top: a top of
  // 2.0 puts it at 1.2.
  glm::vec2 at = p.Anchor(sprite, anchor).value_or(glm::vec2(0.0f, p.max.y * 0.6f));
  seat.transform().SetLocalPosition({at.x, at.y, 0.0f});
  return seat;
}

/// A plaything drawn by a playthings rig, with its animator and its sound.
TrampolineInteraction::Settings Plaything(engine::Scene& s, const Placement& where, const std::string& key,
                                          const char* rig, const std::string& sprite, const char* seatAnchor,
                                          const char* sound, engine::Object*& out) {
  // One key does three jobs here: it finds the data entry, names the rig's character, and in the
  // callers forms the sprite name. Changing it means changing all three together.
  ThingData t = Thing(key);
  engine::Object& o = Place(s, where, t.name);
  o.Add<engine::Rig>(engine::Rig::Settings{.rig = rig, .character = key, .sortingLayer = kLayer, .order = where.order});
  auto& animator = o.Add<engine::Animator>(engine::Animator::Settings{.controller = "playthings"});
  auto& source = o.Add<engine::AudioSource>(engine::AudioSource::Settings{.clip = sound});
  // The rig does the drawing. The sprite is looked up only for its box and its seat spot, so it
  // has to match the rig's size.
  Picture p = PictureOf(sprite);
  engine::Object& seat = AddSeat(o, sprite, p, seatAnchor);
  // Callers need the object to add the interaction themselves, since the stereo wraps these
  // settings in its own class.
  out = &o;
  return TrampolineInteraction::Settings{
      .interaction = Common(o, t, p, true),
      .characterPosition = engine::Ref<engine::Object>(seat),
      .audioSource = engine::Ref<engine::AudioSource>(source),
      .interactionId = t.pose,
      .trampolineAnimator = engine::Ref<engine::Animator>(animator),
  };
}

TrampolineInteraction& AddStreetPlaything(engine::Scene& s, const Placement& where, const std::string& key, const char* anchor) {
  engine::Object* o = nullptr;
  // The sprite name is built from the key, so "hydrant" takes its box and seat from
  // "town/prop_hydrant".
  auto settings = Plaything(s, where, key, "street_playthings", "town/prop_" + key, anchor, "boing", o);
  return o->Add<TrampolineInteraction>(std::move(settings));
}

// In the room, friends and things are drawn in the order of their depth: a seated friend sits a
// hair nearer than its seat, so that it is drawn on it.
constexpr float kSeatAhead = 0.1f;

// Changes only the depth and keeps x and y, so it must come after the seat has its final place.
void SeatAhead(engine::Object& seat) {
  glm::vec3 at = seat.transform().localPosition();
  seat.transform().SetLocalPosition({at.x, at.y, -kSeatAhead});
}

TrampolineInteraction& AddRoomPlaything(engine::Scene& s, const Placement& where, const std::string& key, const char* sound) {
  engine::Object* o = nullptr;
  auto settings = Plaything(s, where, key, "room_playthings", "apartment/" + key, "seat", sound, o);
  SeatAhead(*settings.characterPosition);
  return o->Add<TrampolineInteraction>(std::move(settings));
}

/// A picture that sends a friend into another place when one is dropped on it.
engine::Object& AddDoorway(engine::Scene& s, const Placement& where, const std::string& key, const std::string& sprite,
                           Interaction::Settings& settings) {
  // A doorway has a still sprite in place of a rig, and no seat, animator or sound. The settings
  // go out through the parameter so that the caller can move them into the class it picks.
  ThingData t = Thing(key);
  engine::Object& o = Place(s, where, t.name);
  o.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.sprite = sprite, .sortingLayer = kLayer, .sortingOrder = where.order});
  // Progress is not saved for a doorway, unlike for the playthings, which pass true.
  settings = Common(o, t, PictureOf(sprite), false);
  return o;
}

}  // namespace

// The last argument names the spot on the sprite where the friend is held, and it differs from
// thing to thing: "bounce" here, "top" for the slide, "seat" for the others.
TrampolineInteraction& AddTrampoline(engine::Scene& s, const Placement& where) { return AddStreetPlaything(s, where, "trampoline", "bounce"); }
TrampolineInteraction& AddShadowLamp(engine::Scene& s, const Placement& where) { return AddStreetPlaything(s, where, "street_lamp", "seat"); }
TrampolineInteraction& AddHydrant(engine::Scene& s, const Placement& where) { return AddStreetPlaything(s, where, "hydrant", "seat"); }
TrampolineInteraction& AddAppleTree(engine::Scene& s, const Placement& where) { return AddStreetPlaything(s, where, "apple_tree", "seat"); }
TrampolineInteraction& AddSlide(engine::Scene& s, const Placement& where) { return AddStreetPlaything(s, where, "slide", "top"); }

// Two objects are made: the tree is only a picture, and the tyre under it carries the rig, sound,
// press area and interaction. A friend must therefore be dropped on the tyre, and the returned
// interaction belongs to the tyre, not to the tree.
TireSwingInteraction& AddTireSwing(engine::Scene& s, const Placement& where) {
  ThingData t = Thing("tyre_swing");
  engine::Object& tree = Place(s, where, "swing_tree");
  tree.Add<engine::SpriteRenderer>(engine::SpriteRenderer::Settings{.sprite = "town/prop_swing_tree", .sortingLayer = kLayer, .sortingOrder = where.order});
  // The tyre hangs from the tree's branch and swings round its rope's top.
  glm::vec2 branch = Picture{}.Anchor("town/prop_swing_tree", "swing").value_or(glm::vec2(1.5f, 2.9f));
  engine::Object& tyre = tree.CreateChild(t.name);
  tyre.transform().SetLocalPosition({branch.x, branch.y, 0.0f});
  // One order above the tree's, so a tree placed at 4 has its tyre at 5.
  tyre.Add<engine::Rig>(engine::Rig::Settings{.rig = "street_playthings", .character = "tyre_swing", .sortingLayer = kLayer, .order = where.order + 1});
  tyre.Add<engine::Animator>(engine::Animator::Settings{.controller = "tyre_swing"});
  auto& creak = tyre.Add<engine::AudioSource>(engine::AudioSource::Settings{.clip = "creak"});
  // The box is the tyre's own, so the press area, bar and sign are laid out round the tyre's pivot
  // and not the tree's foot.
  Picture p = PictureOf("town/prop_tyre_swing");
  engine::Object& seat = AddSeat(tyre, "town/prop_tyre_swing", p, "seat");
  return tyre.Add<TireSwingInteraction>(TireSwingInteraction::Settings{
      .interaction = Common(tyre, t, p, true),
      .characterPosition = engine::Ref<engine::Object>(seat),
      .audioSource = engine::Ref<engine::AudioSource>(creak)});
}

TrampolineInteraction& AddBed(engine::Scene& s, const Placement& where) { return AddRoomPlaything(s, where, "bed", "whoosh"); }
TrampolineInteraction& AddToilet(engine::Scene& s, const Placement& where) { return AddRoomPlaything(s, where, "toilet", "whoosh"); }
TrampolineInteraction& AddPuff(engine::Scene& s, const Placement& where) { return AddRoomPlaything(s, where, "puff", "boing"); }

StereoInteraction& AddStereo(engine::Scene& s, const Placement& where) {
  engine::Object* o = nullptr;
  auto settings = Plaything(s, where, "stereo", "room_playthings", "apartment/stereo", "note", "", o);
  // The tune repeats for as long as the friend dances, and StereoInteraction stops it at the end.
  settings.audioSource->SetLoop(true);
  std::map<foundation::CharactersName, std::string> tunes;
  // The list needs a name of its own, because items() only refers to it and would be left dangling
  // by a temporary.
  const nlohmann::json tuneList = Data().value("tunes", nlohmann::json::object());
  for (const auto& [who, clip] : tuneList.items()) {
    // Entries with an unknown friend or a clip that is not a string are skipped without a log
    // line, and that friend has no tune.
    if (auto name = foundation::CharacterFromName(who); name && clip.is_string()) tunes[*name] = clip.get<std::string>();
  }
  // The friend dances in front of the stereo, not on it.
  settings.characterPosition->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  // Plaything's seat was moved to the foot with its depth back at 0, so the depth is set again
  // here.
  SeatAhead(*settings.characterPosition);
  return o->Add<StereoInteraction>(StereoInteraction::Settings{.trampoline = std::move(settings), .audioClipsMap = std::move(tunes)});
}

ClosetInteraction& AddCloset(engine::Scene& s, const Placement& where) {
  Interaction::Settings settings;
  // AddDoorway fills settings, so it has to run before they are moved into the interaction below.
  engine::Object& o = AddDoorway(s, where, "closet", "apartment/closet_closed", settings);
  return o.Add<ClosetInteraction>(SceneLoaderInteraction::Settings{.interaction = std::move(settings), .sceneName = BuildingName::DressingRoomScene});
}

SceneLoaderInteraction& AddMemoryGame(engine::Scene& s, const Placement& where) {
  Interaction::Settings settings;
  engine::Object& o = AddDoorway(s, where, "toy_box", "apartment/toy_box", settings);
  return o.Add<SceneLoaderInteraction>(SceneLoaderInteraction::Settings{.interaction = std::move(settings), .sceneName = BuildingName::MemoryGame});
}

SceneLoaderInteraction& AddCarRace(engine::Scene& s, const Placement& where) {
  Interaction::Settings settings;
  engine::Object& o = AddDoorway(s, where, "rug", "apartment/rug", settings);
  return o.Add<SceneLoaderInteraction>(SceneLoaderInteraction::Settings{.interaction = std::move(settings), .sceneName = BuildingName::CarRace});
}

// The name is worked out once, at the time of the call: a building at sibling index 3 gets
// "street_door_3". The building should have its final place among its siblings by then.
BuildingInteraction& AddBuildingInteraction(engine::Object& building, engine::Ref<AlertPopUp> alert) {
  // Named by the building's place in the street, so that no name holds a building's.
  std::string name = "street_door_" + std::to_string(building.siblingIndex());
  return building.Add<BuildingInteraction>(BuildingInteraction::Settings{.interaction = {.interactionName = name}, .alertPopUp = alert});
}

}  // namespace town
