#pragma once
// What a rig, its clips and its state machines say, read from assets/rigs/. Immutable once read and
// shared by every instance. Rig units are those of the drawing: pixels, y down, degrees clockwise.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/curve.h"

namespace engine {

struct BoneData {
  std::string name;
  int parent = -1;  // an index into RigData::bones, always lower than this bone's own
  glm::vec2 position{0.0f};
  float rotation = 0.0f;
  float length = 0.0f;
};

struct SlotData {
  std::string name;
  int bone = 0;
  /// May hold "{name}", filled with the character's name; empty: nothing shown.
  std::string attachment;
};

struct AnchorData {
  int bone = 0;
  glm::vec2 offset{0.0f};
};

/// A garment or any named set of attachments that a skin lays over the defaults, by slot.
struct GarmentData {
  std::string id;
  std::string group;
  std::map<std::string, std::string> slots;
};

struct CharacterData {
  std::string name;
  std::vector<std::string> parts;
  std::map<std::string, glm::vec2> bonePositions;
  float scale = 1.0f;
  /// Garment groups this character may wear; empty: all.
  std::vector<std::string> garmentGroups;
};

/// One bone's offsets from its setup pose; a whole pose is one per bone, in rig order.
struct BoneOffset {
  glm::vec2 move{0.0f};
  float rotate = 0.0f;
  glm::vec2 scale{1.0f};
  float stretch = 1.0f;
};

struct RigData {
  std::string name;
  /// The art sheet the attachments come from: a sprite is "sheet/attachment".
  std::string sheet;
  float pixelsPerUnit = 100.0f;
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::map<std::string, AnchorData> anchors;
  /// The sprite library: category (a slot or a garment group) to label to attachment.
  std::map<std::string, std::map<std::string, std::string>> sprites;
  std::vector<GarmentData> garments;
  std::vector<CharacterData> characters;
  std::map<std::string, std::map<std::string, BoneOffset>> poses;

  int BoneIndex(std::string_view bone) const;
  int SlotIndex(std::string_view slot) const;
  const CharacterData* Character(std::string_view character) const;
  const GarmentData* Garment(std::string_view id) const;
};

template <class T>
struct Key {
  float time = 0.0f;
  T value{};
  Curve curve;  // from this key to the next
};

struct BoneTrack {
  std::string bone;
  std::vector<Key<glm::vec2>> move;
  std::vector<Key<float>> rotate;
  std::vector<Key<glm::vec2>> scale;
  std::vector<Key<float>> stretch;
};

struct SlotTrack {
  std::string slot;
  /// A label of the slot's sprite category, or an attachment name; nullopt hides the slot.
  std::vector<Key<std::optional<std::string>>> attachment;
  std::vector<Key<glm::vec4>> colour;
};

/// A named moment of a clip. Cut-scenes hear their signals this way too.
struct ClipEvent {
  std::string name;
  float time = 0.0f;
  int intValue = 0;
  float floatValue = 0.0f;
  std::string stringValue;
};

struct ClipData {
  std::string name;
  /// One pass, in seconds.
  float duration = 0.0f;
  /// How often a play of -1 plays it: 0 endless.
  int times = 1;
  float framesPerSecond = 30.0f;
  std::vector<BoneTrack> bones;
  std::vector<SlotTrack> slots;
  std::vector<ClipEvent> events;  // by time
};

struct ClipSet {
  std::string name;
  std::map<std::string, std::shared_ptr<const ClipData>, std::less<>> clips;
  const ClipData* Find(std::string_view clip) const;
};

enum class ParameterType { Bool, Int, Float, Trigger };

struct ParameterData {
  std::string name;
  ParameterType type = ParameterType::Bool;
  float initial = 0.0f;
};

/// "walking", "!carried", "speed > 0.1", "mood == 2", "tap" (a trigger).
struct ConditionData {
  enum class Test { IsTrue, IsFalse, Greater, Less, GreaterOrEqual, LessOrEqual, Equal, NotEqual };
  std::string parameter;
  Test test = Test::IsTrue;
  float value = 0.0f;
};

struct TransitionData {
  std::string name;
  /// Empty: from any state.
  std::string from;
  std::string to;
  std::vector<ConditionData> conditions;
  std::optional<float> exitTime;  // normalised
  float duration = 0.0f;          // seconds of cross-fade
  float offset = 0.0f;            // normalised time the destination starts at
  /// From any state: also when that state is the current one.
  bool restart = false;
};

struct StateData {
  std::string name;
  std::string clip;
  float speed = 1.0f;
  std::string speedParameter;
  bool loop = true;
};

struct ControllerData {
  std::string name;
  /// The clip set the states' clips come from; empty: the rig's own.
  std::string clips;
  std::string start;
  std::vector<ParameterData> parameters;
  std::vector<StateData> states;
  std::vector<TransitionData> transitions;

  const StateData* State(std::string_view state) const;
  const ParameterData* Parameter(std::string_view parameter) const;
};

/// Reading; each returns null after logging what is wrong, naming `source`.
std::shared_ptr<const RigData> ParseRig(std::string_view json, const std::string& name, const std::string& source);
std::shared_ptr<const ClipSet> ParseClips(std::string_view json, const std::string& name, const std::string& source);
std::shared_ptr<const ControllerData> ParseController(std::string_view json, const std::string& name,
                                                      const std::string& source);

}  // namespace engine
