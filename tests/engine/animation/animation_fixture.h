#pragma once
// A world for rig tests: an engine with the animation system reading the game's own rigs, and a
// small rig of four bones written here so each test can see what it moves.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../core/test_support.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/armature.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"

namespace engine::testing {

// A body 100 px up from the feet, an arm 40 px above that and 20 px right, a hand 30 px down the arm.
inline constexpr const char* kToyRig = R"({
  "bones": [
    {"name": "root", "parent": null},
    {"name": "body", "parent": "root", "y": -100, "length": 50},
    {"name": "arm", "parent": "body", "x": 20, "y": -40, "length": 30},
    {"name": "hand", "parent": "arm", "y": 30}
  ],
  "slots": [
    {"name": "tail", "bone": "body", "attachment": "{name}_tail"},
    {"name": "body", "bone": "body", "attachment": "{name}_body"},
    {"name": "arm", "bone": "arm", "attachment": "{name}_arm"},
    {"name": "hand", "bone": "hand", "attachment": null},
    {"name": "eyes", "bone": "body", "attachment": "face_eyes_open"},
    {"name": "hat", "bone": "body", "attachment": null}
  ],
  "anchors": {"palm": {"bone": "hand", "x": 0, "y": 10}},
  "faces": {"eyes": ["face_eyes_open", "face_eyes_closed"]},
  "dressing_room": {
    "hats": [{"id": "hat_cap", "slots": {"hat": "hat_cap"}}],
    "outfits": [{"id": "coat", "slots": {"body": "coat_body", "arm": "coat_arm"}}]
  },
  "characters": [
    {"name": "bob", "parts": ["body", "arm"]},
    {"name": "tess", "parts": ["body", "arm", "tail"], "bones": {"arm": [30, -40]}, "scale": 2, "dressing_room": ["hats"]}
  ]
})";

inline constexpr const char* kToyClips = R"({"clips": {
  "wave": {"duration": 1, "bones": {"arm": {"rotate": [[0, 0], [1, 90]]}},
           "events": [{"t": 0, "name": "start"}, {"t": 0.5, "name": "mid", "int": 3, "float": 1.5, "string": "hi"},
                      {"t": 1, "name": "end"}]},
  "spin": {"duration": 1, "times": 0, "bones": {"arm": {"rotate": [[0, 0], [1, 360]]}}},
  "thrice": {"duration": 0.5, "times": 3, "bones": {"arm": {"rotate": [[0, 0], [0.5, 90]]}}},
  "up": {"duration": 1, "times": 0, "bones": {"arm": {"rotate": [[0, 90]]}}, "events": [{"t": 0.5, "name": "up"}]},
  "down": {"duration": 1, "times": 0, "bones": {"arm": {"rotate": [[0, 0]]}}},
  "lean": {"duration": 1, "bones": {"root": {"rotate": [[0, 20]], "move": [[0, [15, 0]]]}, "arm": {"rotate": [[0, 45]]}}},
  "reach": {"duration": 1, "bones": {"arm": {"rotate": [[0, 90]], "stretch": [[0, 2]]}, "root": {"move": [[0, [10, 0]]]}}},
  "blink": {"duration": 1, "times": 0, "slots": {"eyes": {"attachment": [[0, "open"], [0.5, "closed"]]},
                                                 "hat": {"attachment": [[0, null]], "colour": [[0, "#FF000080"]]}}},
  "broken": {"duration": 1, "bones": {"wing": {"rotate": [[0, 0], [1, 45]]}, "arm": {"rotate": [[0, 0], [1, 90]]}}}
}})";

class AnimationTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine = std::make_unique<Engine>(ManualSettings());
    animation = &engine->AddSystem<AnimationSystem>(PUDDLEWICK_SOURCE_DIR "/assets/rigs");
    animation->library().AddRig("toy", kToyRig);
    animation->library().AddClips("toy", kToyClips);
    engine->RegisterScene("Test", [](Scene&) {});
    engine->Start("Test");
  }
  void TearDown() override {
    engine.reset();
    EngineTest::TearDown();
  }

  Object& Make(const std::string& name = "thing") { return engine->activeScene().Create(name); }
  Rig& MakeRig(Object& o, std::string character = "bob", std::vector<std::string> garments = {}) {
    return o.Add<Rig>(Rig::Settings{.rig = "toy", .character = std::move(character), .garments = std::move(garments)});
  }
  /// A bone's angle on screen in the rig's sense: degrees clockwise from its setup.
  static float ClockwiseAngle(Rig& rig, const char* bone) {
    float a = -rig.Bone(bone)->transform().localAngle();
    while (a <= -180.0f) a += 360.0f;
    while (a > 180.0f) a -= 360.0f;
    return a;
  }
  /// Errors logged since the last look, each checked off by the caller.
  static std::vector<std::string> Errors() { return log::TakeErrors(); }

  std::unique_ptr<Engine> engine;
  AnimationSystem* animation = nullptr;
};

}  // namespace engine::testing
