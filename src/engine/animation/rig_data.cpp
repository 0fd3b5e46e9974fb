/*
 * Turns JSON text into rigs, clip sets and controllers, checking shapes and names on the way. Each
 * public Parse function hands its text and a reader to the Parse template, which shares the
 * finished value as const, or logs and returns null when an exception comes up. A reader fills one
 * object from top to bottom and looks names up in what it has read so far. So bones come before
 * slots and anchors, slots before garments and characters, parameters and states before
 * transitions. Small value readers at the bottom raise the faults, with the path of the bad entry
 * in the message.
 */
#include "engine/animation/rig_data.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/core/log.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// A reading fault with where it is; the whole file is refused, so a half-read rig never moves.
struct BadData : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Being noreturn lets a function such as ReadCurve end in a call to this without a return
// statement after it.
[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw BadData(where + ": " + what); }

// Integers pass as well and are converted; a string or a boolean is refused, even one such as "3".
float Number(const Json& j, const std::string& where) {
  if (!j.is_number()) Fail(where, "a number was expected");
  return j.get<float>();
}

glm::vec2 Pair(const Json& j, const std::string& where) {
  // A lone number fills both halves: a scale of 2 becomes (2, 2), and a move of 5 becomes (5, 5).
  if (j.is_number()) return glm::vec2(j.get<float>());
  if (!j.is_array() || j.size() != 2) Fail(where, "a pair [x, y] was expected");
  return {Number(j[0], where), Number(j[1], where)};
}

std::string Text(const Json& j, const std::string& where) {
  if (!j.is_string()) Fail(where, "a string was expected");
  return j.get<std::string>();
}

float NumberOr(const Json& j, const char* key, float fallback, const std::string& where) {
  // Only an absent key gives the fallback. A key that is there with null is still handed to
  // Number, which refuses it.
  auto it = j.find(key);
  return it == j.end() ? fallback : Number(*it, where + "." + key);
}

std::vector<std::string> TextList(const Json& j, const std::string& where) {
  if (!j.is_array()) Fail(where, "a list was expected");
  std::vector<std::string> out;
  for (auto& e : j) out.push_back(Text(e, where));
  return out;
}

glm::vec4 Colour(const Json& j, const std::string& where) {
  if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    // Starting from ones leaves alpha at 1 when only three components are given. List components
    // are taken as they stand, neither divided by 255 nor clamped.
    glm::vec4 c(1.0f);
    for (size_t i = 0; i < j.size(); ++i) c[static_cast<int>(i)] = Number(j[i], where);
    return c;
  }
  std::string s = Text(j, where);
  if (s.size() != 7 && s.size() != 9) Fail(where, "a colour is #RRGGBB or #RRGGBBAA");
  glm::vec4 c(1.0f);
  // Digits of pair i sit at 1 + 2i and 2 + 2i. With seven characters i runs 0, 1, 2 and stops at
  // 3, since 7 < 7 is false. "#FF8000" gives 1, 128/255 (about 0.502) and 0, with alpha left at 1.
  for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
    unsigned v = 0;
    auto [p, ec] = std::from_chars(s.data() + 1 + i * 2, s.data() + 3 + i * 2, v, 16);
    // from_chars stops quietly at the first character that is no hex digit, so "1G" would read as
    // 1; comparing p with the end of the pair catches that.
    if (ec != std::errc() || p != s.data() + 3 + i * 2 || s[0] != '#') Fail(where, "a colour is #RRGGBB or #RRGGBBAA");
    c[static_cast<int>(i)] = static_cast<float>(v) / 255.0f;
  }
  return c;
}

Curve ReadCurve(const Json& j, const std::string& where) {
  if (j.is_string()) {
    auto c = Curve::Named(j.get<std::string>());
    if (!c) Fail(where, "unknown ease \"" + j.get<std::string>() + "\"");
    return *c;
  }
  if (j.is_array() && j.size() == 4) {
    // The x values are held to 0..1 so that the curve has a single y at each moment; y is left
    // free, so an ease may overshoot. [1.4, 0, 0.5, 2] is read as [1, 0, 0.5, 2].
    return Curve::Bezier(std::clamp(Number(j[0], where), 0.0f, 1.0f), Number(j[1], where),
                         std::clamp(Number(j[2], where), 0.0f, 1.0f), Number(j[3], where));
  }
  Fail(where, "an ease is a name or [x1, y1, x2, y2]");
}

// A key is [time, value] or [time, value, ease].
template <class T, class Read>
std::vector<Key<T>> ReadKeys(const Json& j, const std::string& where, Read read) {
  if (!j.is_array()) Fail(where, "a list of keys was expected");
  std::vector<Key<T>> keys;
  for (size_t i = 0; i < j.size(); ++i) {
    const Json& k = j[i];
    // The index goes into the path, so a fault in the third key of a track reads like
    // "hop.bones.leg.move[2]".
    std::string at = where + "[" + std::to_string(i) + "]";
    if (!k.is_array() || k.size() < 2 || k.size() > 3) Fail(at, "a key is [time, value] or [time, value, ease]");
    Key<T> key;
    key.time = Number(k[0], at);
    key.value = read(k[1], at);
    // A key without an ease keeps the default Curve of Key.
    if (k.size() == 3) key.curve = ReadCurve(k[2], at);
    // Equal times are let through, so 0, 0.5, 0.5 is accepted and 0.5, 0.2 is not. ReadClip
    // depends on this order when it takes the last key's time as the latest.
    if (!keys.empty() && key.time < keys.back().time) Fail(at, "keys must be in time order");
    keys.push_back(std::move(key));
  }
  return keys;
}

BoneOffset ReadOffset(const Json& j, const std::string& where) {
  BoneOffset o;
  if (!j.is_object()) Fail(where, "an object was expected");
  // operator[] on a const Json needs the key to exist, so contains has to be asked first, here and
  // in the other readers. What is left out keeps its neutral value: no move or turn, scale and
  // stretch of 1.
  if (j.contains("move")) o.move = Pair(j["move"], where + ".move");
  o.rotate = NumberOr(j, "rotate", 0.0f, where);
  if (j.contains("scale")) o.scale = Pair(j["scale"], where + ".scale");
  o.stretch = NumberOr(j, "stretch", 1.0f, where);
  return o;
}

// "face_eyes_closed" in category "eyes" is also known as "closed".
std::string ShortLabel(const std::string& attachment, const std::string& category) {
  for (std::string prefix : {"face_" + category + "_", category + "_"}) {
    // The size test keeps a name that is nothing but the prefix from getting an empty label. A
    // name with neither prefix is returned whole, and ReadSprites then writes the same entry twice
    // to no effect.
    if (attachment.starts_with(prefix) && attachment.size() > prefix.size()) return attachment.substr(prefix.size());
  }
  return attachment;
}

void ReadBones(const Json& j, RigData& rig) {
  if (!j.contains("bones") || !j["bones"].is_array() || j["bones"].empty()) Fail("bones", "a rig needs bones");
  for (auto& b : j["bones"]) {
    BoneData bone;
    // at throws the JSON library's own exception when the key is missing. It derives from
    // std::exception, so Parse catches it just like BadData.
    bone.name = Text(b.at("name"), "bones");
    std::string at = "bones." + bone.name;
    // rig.bones holds only the bones read so far, so a hit here is an earlier bone with the same
    // name.
    if (rig.BoneIndex(bone.name) >= 0) Fail(at, "a second bone of this name");
    // An absent or null parent leaves -1, which marks a root; more than one root is accepted.
    if (b.contains("parent") && !b["parent"].is_null()) {
      std::string parent = Text(b["parent"], at + ".parent");
      // Only earlier bones can be found, so a parent's index is lower than its child's, and a bone
      // naming itself or a later one is refused. One pass from the front therefore meets parents
      // before children.
      bone.parent = rig.BoneIndex(parent);
      if (bone.parent < 0) Fail(at, "its parent \"" + parent + "\" must come before it");
    }
    bone.position = {NumberOr(b, "x", 0.0f, at), NumberOr(b, "y", 0.0f, at)};
    bone.rotation = NumberOr(b, "rotation", 0.0f, at);
    bone.length = NumberOr(b, "length", 0.0f, at);
    rig.bones.push_back(std::move(bone));
  }
}

void ReadSlots(const Json& j, RigData& rig) {
  if (!j.contains("slots")) return;
  for (auto& s : j["slots"]) {
    SlotData slot;
    slot.name = Text(s.at("name"), "slots");
    std::string at = "slots." + slot.name;
    if (rig.SlotIndex(slot.name) >= 0) Fail(at, "a second slot of this name");
    std::string bone = Text(s.at("bone"), at + ".bone");
    // Slots keep the bone's index, not its name, so the order of rig.bones must not change after
    // this.
    slot.bone = rig.BoneIndex(bone);
    if (slot.bone < 0) Fail(at, "no bone \"" + bone + "\"");
    // "{name}" is stored unfilled here; AddCharacterParts looks for it once the characters are
    // read.
    if (s.contains("attachment") && !s["attachment"].is_null()) slot.attachment = Text(s["attachment"], at);
    rig.slots.push_back(std::move(slot));
  }
}

void ReadAnchors(const Json& j, RigData& rig) {
  if (!j.contains("anchors")) return;
  for (auto& [anchor, a] : j["anchors"].items()) {
    std::string at = "anchors." + anchor;
    std::string bone = Text(a.at("bone"), at);
    AnchorData data;
    data.bone = rig.BoneIndex(bone);
    if (data.bone < 0) Fail(at, "no bone \"" + bone + "\"");
    data.offset = {NumberOr(a, "x", 0.0f, at), NumberOr(a, "y", 0.0f, at)};
    rig.anchors[anchor] = data;
  }
}

// Faces: a category per slot, its variants known by their full and their short names; then the
// sprites named outright.
void ReadSprites(const Json& j, RigData& rig) {
  if (j.contains("faces")) {
    for (auto& [category, list] : j["faces"].items()) {
      for (auto& attachment : TextList(list, "faces." + category)) {
        rig.sprites[category][attachment] = attachment;
        // When two variants shorten to the same label, such as "face_eyes_closed" and
        // "eyes_closed", the later one takes "closed"; both stay reachable by their full names.
        rig.sprites[category][ShortLabel(attachment, category)] = attachment;
      }
    }
  }
  // Read after the faces, so a label named outright replaces the same label made from a face.
  if (j.contains("sprites")) {
    for (auto& [category, labels] : j["sprites"].items()) {
      for (auto& [label, attachment] : labels.items()) rig.sprites[category][label] = Text(attachment, "sprites." + category);
    }
  }
}

void ReadGarments(const Json& j, RigData& rig) {
  if (!j.contains("dressing_room")) return;
  for (auto& [group, list] : j["dressing_room"].items()) {
    if (!list.is_array()) Fail("dressing_room." + group, "a list of garments was expected");
    for (auto& g : list) {
      GarmentData garment;
      garment.group = group;
      garment.id = Text(g.at("id"), "dressing_room." + group);
      std::string at = "dressing_room." + garment.id;
      for (auto& [slot, attachment] : g.at("slots").items()) {
        if (rig.SlotIndex(slot) < 0) Fail(at, "no slot \"" + slot + "\"");
        garment.slots[slot] = Text(attachment, at);
        // The garment's id becomes a label in the category of each slot it covers, so one id finds
        // the right attachment slot by slot.
        rig.sprites[slot][garment.id] = garment.slots[slot];
      }
      // With a single slot, one attachment stands for the whole garment, so it is also listed
      // under its group. A garment over two slots has no such single attachment and is found only
      // by slot.
      if (garment.slots.size() == 1) rig.sprites[group][garment.id] = garment.slots.begin()->second;
      rig.garments.push_back(std::move(garment));
    }
  }
}

void ReadPoses(const Json& j, RigData& rig) {
  if (!j.contains("poses")) return;
  for (auto& [pose, bones] : j["poses"].items()) {
    for (auto& [bone, offset] : bones.items()) {
      if (rig.BoneIndex(bone) < 0) Fail("poses." + pose, "no bone \"" + bone + "\"");
      // The entry for a pose is made by its first bone, so a pose that lists no bones leaves
      // nothing in rig.poses.
      rig.poses[pose][bone] = ReadOffset(offset, "poses." + pose + "." + bone);
    }
  }
}

// Each part the character has is also in the library: category = slot, label = character.
void AddCharacterParts(const CharacterData& character, RigData& rig) {
  for (auto& slot : rig.slots) {
    // For the slot attachment "{name}_arm", a character "mia" with the part "arm" gets "mia_arm":
    // the text after the six characters of "{name}" is "_arm", and without its underscore it is
    // looked for among the parts.
    auto brace = slot.attachment.find("{name}");
    if (brace == std::string::npos) continue;
    std::string part = slot.attachment.substr(brace + 6);
    if (part.starts_with("_")) part.erase(0, 1);
    if (std::find(character.parts.begin(), character.parts.end(), part) == character.parts.end()) continue;
    std::string filled = slot.attachment;
    // Text before the placeholder takes no part in the match but is kept in the result. Only the
    // first "{name}" is filled.
    filled.replace(brace, 6, character.name);
    rig.sprites[slot.name][character.name] = filled;
  }
}

void ReadCharacters(const Json& j, RigData& rig) {
  if (!j.contains("characters")) return;
  for (auto& c : j["characters"]) {
    CharacterData character;
    character.name = Text(c.at("name"), "characters");
    std::string at = "characters." + character.name;
    if (c.contains("parts")) character.parts = TextList(c["parts"], at + ".parts");
    character.scale = NumberOr(c, "scale", 1.0f, at);
    if (c.contains("bones")) {
      for (auto& [bone, pos] : c["bones"].items()) {
        if (rig.BoneIndex(bone) < 0) Fail(at, "no bone \"" + bone + "\"");
        // Positions are kept with the character; the shared bones in the rig stay as they were
        // read.
        character.bonePositions[bone] = Pair(pos, at + ".bones." + bone);
      }
    }
    if (c.contains("dressing_room")) character.garmentGroups = TextList(c["dressing_room"], at + ".dressing_room");
    // Must follow the reading of the parts, which it searches, and come before the move, which
    // empties the character.
    AddCharacterParts(character, rig);
    rig.characters.push_back(std::move(character));
  }
}

RigData ReadRig(const Json& j, const std::string& name) {
  if (!j.is_object()) Fail(name, "a rig is an object");
  RigData rig;
  rig.name = name;
  rig.sheet = j.contains("sheet") ? Text(j["sheet"], "sheet") : name;
  rig.pixelsPerUnit = NumberOr(j, "pixelsPerUnit", 100.0f, "rig");
  if (rig.pixelsPerUnit <= 0.0f) Fail("pixelsPerUnit", "must be positive");
  ReadBones(j, rig);
  ReadSlots(j, rig);
  ReadAnchors(j, rig);
  // This, ReadGarments and ReadCharacters all write to rig.sprites, and a later one replaces an
  // equal label in the same category.
  ReadSprites(j, rig);
  ReadGarments(j, rig);
  ReadPoses(j, rig);
  ReadCharacters(j, rig);
  return rig;
}

ClipData ReadClip(const Json& j, const std::string& name) {
  if (!j.is_object()) Fail(name, "a clip is an object");
  ClipData clip;
  clip.name = name;
  // Gathers the latest key or event time, as the duration of a clip that states none. Starting at
  // 0, it cannot become negative.
  float last = 0.0f;
  auto note = [&](const auto& keys) {
    if (!keys.empty()) last = std::max(last, keys.back().time);
  };
  auto number = [](const Json& v, const std::string& at) { return Number(v, at); };
  auto pair = [](const Json& v, const std::string& at) { return Pair(v, at); };
  if (j.contains("bones")) {
    // Bone and slot names are kept as text and not checked, since no rig is at hand while a clip
    // is read.
    for (auto& [bone, channels] : j["bones"].items()) {
      BoneTrack track;
      track.bone = bone;
      std::string at = name + ".bones." + bone;
      for (auto& [channel, keys] : channels.items()) {
        // Each channel has its own value type, so the name picks the reader. An unknown name is
        // refused, so a misspelling does not silently lose a track.
        if (channel == "move") track.move = ReadKeys<glm::vec2>(keys, at + ".move", pair);
        else if (channel == "rotate") track.rotate = ReadKeys<float>(keys, at + ".rotate", number);
        else if (channel == "scale") track.scale = ReadKeys<glm::vec2>(keys, at + ".scale", pair);
        else if (channel == "stretch") track.stretch = ReadKeys<float>(keys, at + ".stretch", number);
        else Fail(at, "unknown channel \"" + channel + "\"");
      }
      note(track.move), note(track.rotate), note(track.scale), note(track.stretch);
      clip.bones.push_back(std::move(track));
    }
  }
  if (j.contains("slots")) {
    for (auto& [slot, channels] : j["slots"].items()) {
      SlotTrack track;
      track.slot = slot;
      std::string at = name + ".slots." + slot;
      for (auto& [channel, keys] : channels.items()) {
        if (channel == "attachment") {
          // Here null is a value of its own: [0.5, null] hides the slot from 0.5 on, while [0.5]
          // alone is refused by ReadKeys.
          track.attachment = ReadKeys<std::optional<std::string>>(keys, at + ".attachment", [](const Json& v, const std::string& w) {
            return v.is_null() ? std::nullopt : std::optional<std::string>(Text(v, w));
          });
        } else if (channel == "colour") {
          track.colour = ReadKeys<glm::vec4>(keys, at + ".colour", [](const Json& v, const std::string& w) { return Colour(v, w); });
        } else {
          Fail(at, "unknown channel \"" + channel + "\"");
        }
      }
      note(track.attachment), note(track.colour);
      clip.slots.push_back(std::move(track));
    }
  }
  if (j.contains("events")) {
    for (auto& e : j["events"]) {
      std::string at = name + ".events";
      ClipEvent event;
      event.name = Text(e.at("name"), at);
      event.time = Number(e.at("t"), at + "." + event.name);
      event.intValue = e.contains("int") ? e["int"].get<int>() : 0;
      event.floatValue = NumberOr(e, "float", 0.0f, at);
      event.stringValue = e.contains("string") ? Text(e["string"], at) : std::string();
      // Events count too: with the last key at 1.2 and an event at 1.5, the duration defaults to
      // 1.5.
      last = std::max(last, event.time);
      clip.events.push_back(std::move(event));
    }
    // The file may list events in any order. A stable sort keeps those with equal times in the
    // order they were written.
    std::stable_sort(clip.events.begin(), clip.events.end(), [](auto& a, auto& b) { return a.time < b.time; });
  }
  // A stated duration wins even when it is shorter than the last key; keys and events beyond it
  // are kept.
  clip.duration = NumberOr(j, "duration", last, name);
  if (clip.duration < 0.0f) Fail(name, "a negative duration");
  clip.times = j.contains("times") ? j["times"].get<int>() : 1;
  if (clip.times < 0) Fail(name, "times is 0 (endless) or more");
  clip.framesPerSecond = NumberOr(j, "fps", 30.0f, name);
  return clip;
}

ConditionData ReadCondition(const std::string& text, const ControllerData& controller, const std::string& where) {
  ConditionData c;
  // Two-character operators must come first. If ">" were tried before ">=", "speed >= 2" would
  // split into "speed" and "= 2", which is no number.
  static const std::pair<const char*, ConditionData::Test> ops[] = {
      {">=", ConditionData::Test::GreaterOrEqual}, {"<=", ConditionData::Test::LessOrEqual},
      {"==", ConditionData::Test::Equal},          {"!=", ConditionData::Test::NotEqual},
      {">", ConditionData::Test::Greater},         {"<", ConditionData::Test::Less}};
  auto trim = [](std::string s) {
    // For a string of spaces alone find_first_not_of gives npos and everything is erased. The next
    // line then adds 1 to npos, which wraps to 0, so the empty string stays empty.
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  };
  for (auto& [op, test] : ops) {
    auto at = text.find(op);
    if (at == std::string::npos) continue;
    c.parameter = trim(text.substr(0, at));
    c.test = test;
    std::string value = trim(text.substr(at + std::string_view(op).size()));
    // from_chars skips no leading space, hence the trim, and stops at the first character it
    // cannot use. The check that p reached the end refuses "2x".
    auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), c.value);
    if (ec != std::errc() || p != value.data() + value.size()) Fail(where, "\"" + text + "\" compares with no number");
    break;
  }
  // Without an operator the whole text is a name, and the test stays IsTrue unless a "!" leads.
  // The second trim lets "! carried" mean the same as "!carried".
  if (c.parameter.empty()) {
    std::string name = trim(text);
    if (name.starts_with("!")) {
      c.test = ConditionData::Test::IsFalse;
      name = trim(name.substr(1));
    }
    c.parameter = name;
  }
  // Needs the controller's parameters to be filled already, which is why ReadController reads them
  // before the transitions.
  if (!controller.Parameter(c.parameter)) Fail(where, "no parameter \"" + c.parameter + "\"");
  return c;
}

ControllerData ReadController(const Json& j, const std::string& name) {
  if (!j.is_object()) Fail(name, "a controller is an object");
  ControllerData ctl;
  ctl.name = name;
  if (j.contains("clips")) ctl.clips = Text(j["clips"], "clips");
  if (j.contains("parameters")) {
    for (auto& [param, entry] : j["parameters"].items()) {
      ParameterData p;
      p.name = param;
      // A parameter is written either short, as "speed": "float", or as an object with a type and
      // perhaps a default.
      std::string type = entry.is_string() ? entry.get<std::string>() : Text(entry.at("type"), "parameters." + param);
      if (type == "bool") p.type = ParameterType::Bool;
      else if (type == "int") p.type = ParameterType::Int;
      else if (type == "float") p.type = ParameterType::Float;
      else if (type == "trigger") p.type = ParameterType::Trigger;
      else Fail("parameters." + param, "unknown type \"" + type + "\"");
      if (entry.is_object() && entry.contains("default")) {
        const Json& d = entry["default"];
        // Every type keeps its initial value as a float, so true becomes 1 and false 0.
        p.initial = d.is_boolean() ? (d.get<bool>() ? 1.0f : 0.0f) : Number(d, "parameters." + param);
      }
      ctl.parameters.push_back(std::move(p));
    }
  }
  // An empty set of states must be refused here, since the default start below takes the first one
  // with front().
  if (!j.contains("states") || !j["states"].is_object() || j["states"].empty()) Fail("states", "a controller needs states");
  for (auto& [state, entry] : j["states"].items()) {
    StateData s;
    s.name = state;
    std::string at = "states." + state;
    s.clip = entry.contains("clip") ? Text(entry["clip"], at + ".clip") : std::string();
    s.speed = NumberOr(entry, "speed", 1.0f, at);
    if (entry.contains("speedParameter")) s.speedParameter = Text(entry["speedParameter"], at);
    // A state loops unless told otherwise.
    s.loop = entry.contains("loop") ? entry["loop"].get<bool>() : true;
    ctl.states.push_back(std::move(s));
  }
  for (auto& s : ctl.states) {
    if (!s.speedParameter.empty() && !ctl.Parameter(s.speedParameter)) Fail("states." + s.name, "no parameter \"" + s.speedParameter + "\"");
  }
  // The ordered JSON type keeps the keys as written, so the default start is the first state in
  // the file, not the first by alphabet.
  ctl.start = j.contains("start") ? Text(j["start"], "start") : ctl.states.front().name;
  if (!ctl.State(ctl.start)) Fail("start", "no state \"" + ctl.start + "\"");
  if (j.contains("transitions")) {
    for (auto& t : j["transitions"]) {
      TransitionData tr;
      tr.to = Text(t.at("to"), "transitions");
      tr.from = t.contains("from") ? Text(t["from"], "transitions") : "any";
      // A missing "from" and the word "any" both end up empty, the form TransitionData uses for
      // any state.
      if (tr.from == "any") tr.from.clear();
      // A transition without a name gets one for messages, such as "idle -> walk" or "any ->
      // walk".
      tr.name = t.contains("name") ? Text(t["name"], "transitions") : (tr.from.empty() ? "any" : tr.from) + " -> " + tr.to;
      std::string at = "transitions." + tr.name;
      if (!ctl.State(tr.to)) Fail(at, "no state \"" + tr.to + "\"");
      if (!tr.from.empty() && !ctl.State(tr.from)) Fail(at, "no state \"" + tr.from + "\"");
      if (t.contains("when")) {
        for (auto& c : TextList(t["when"], at + ".when")) tr.conditions.push_back(ReadCondition(c, ctl, at));
      }
      if (t.contains("exitTime")) tr.exitTime = Number(t["exitTime"], at + ".exitTime");
      tr.duration = NumberOr(t, "duration", 0.0f, at);
      tr.offset = NumberOr(t, "offset", 0.0f, at);
      tr.restart = t.contains("restart") && t["restart"].get<bool>();
      // The optional is tested for being set, not for its value, so an exit time of 0 is enough on
      // its own.
      if (tr.conditions.empty() && !tr.exitTime) Fail(at, "a transition needs conditions or an exit time");
      ctl.transitions.push_back(std::move(tr));
    }
  }
  return ctl;
}

// The single place where reading faults are caught. T is the result type, read builds it from the
// parsed JSON and the name, and what and source serve only the log line.
template <class T, class Read>
std::shared_ptr<const T> Parse(std::string_view text, const std::string& name, const std::string& source, const char* what, Read read) {
  try {
    Json j = Json::parse(text);
    return std::make_shared<const T>(read(j, name));
  } catch (const std::exception& e) {
    log::Error("the {} \"{}\" in {} cannot be read: {}", what, name, source, e.what());
    return nullptr;
  }
}

}  // namespace

// Also used while the rig is being read, when it sees only the bones added so far. The search is
// linear, and -1 means not found.
int RigData::BoneIndex(std::string_view bone) const {
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == bone) return static_cast<int>(i);
  return -1;
}

int RigData::SlotIndex(std::string_view slot) const {
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i].name == slot) return static_cast<int>(i);
  return -1;
}

// The pointer leads into the rig's own vector, so it is good only while the RigData lives; the
// same holds for the other finders that return pointers.
const CharacterData* RigData::Character(std::string_view character) const {
  for (auto& c : characters)
    if (c.name == character) return &c;
  return nullptr;
}

const GarmentData* RigData::Garment(std::string_view id) const {
  for (auto& g : garments)
    if (g.id == id) return &g;
  return nullptr;
}

const ClipData* ClipSet::Find(std::string_view clip) const {
  // The map's std::less<> comparator allows the search by string_view without building a
  // std::string.
  auto it = clips.find(clip);
  return it == clips.end() ? nullptr : it->second.get();
}

const StateData* ControllerData::State(std::string_view state) const {
  for (auto& s : states)
    if (s.name == state) return &s;
  return nullptr;
}

const ParameterData* ControllerData::Parameter(std::string_view parameter) const {
  for (auto& p : parameters)
    if (p.name == parameter) return &p;
  return nullptr;
}

std::shared_ptr<const RigData> ParseRig(std::string_view json, const std::string& name, const std::string& source) {
  return Parse<RigData>(json, name, source, "rig", ReadRig);
}

std::shared_ptr<const ClipSet> ParseClips(std::string_view json, const std::string& name, const std::string& source) {
  return Parse<ClipSet>(json, name, source, "clip set", [](const Json& j, const std::string& n) {
    if (!j.is_object() || !j.contains("clips") || !j["clips"].is_object()) Fail(n, "a clip set holds \"clips\"");
    ClipSet set;
    set.name = n;
    // A fault in one clip throws out of the loop, so the whole set is refused, not just that clip.
    for (auto& [clip, data] : j["clips"].items()) set.clips[clip] = std::make_shared<const ClipData>(ReadClip(data, clip));
    return set;
  });
}

std::shared_ptr<const ControllerData> ParseController(std::string_view json, const std::string& name, const std::string& source) {
  return Parse<ControllerData>(json, name, source, "controller", ReadController);
}

}  // namespace engine
