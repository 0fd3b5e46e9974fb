#pragma once
// A small engine with physics for the physics tests, and a component that writes down every contact
// callback its object receives.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"

namespace physics_test {

using Log = std::vector<std::string>;

class Recorder : public engine::Component {
 public:
  explicit Recorder(Log& log) : log(&log) {}

  /// Runs after each entry is written, with the entry.
  std::function<void(const std::string&)> then;
  engine::Collision lastHit;

 private:
  void Note(std::string entry) {
    log->push_back(entry);
    if (then) then(entry);
  }
  void OnTriggerEnter(engine::Collider& o) override { Note("enter:" + o.name()); }
  void OnTriggerStay(engine::Collider& o) override { Note("stay:" + o.name()); }
  void OnTriggerExit(engine::Collider& o) override { Note("exit:" + o.name()); }
  void OnCollisionEnter(const engine::Collision& c) override {
    lastHit = c;
    Note("hit:" + c.collider->name());
  }
  void OnCollisionExit(const engine::Collision& c) override { Note("part:" + c.collider->name()); }
  void OnTriggerEnter3D(engine::Collider3D& o) override { Note("enter3d:" + o.name()); }
  void OnTriggerStay3D(engine::Collider3D& o) override { Note("stay3d:" + o.name()); }
  void OnTriggerExit3D(engine::Collider3D& o) override { Note("exit3d:" + o.name()); }

  Log* log;
};

inline int Count(const Log& log, const std::string& entry) {
  return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

/// Entries other than stays, in order.
inline Log Changes(const Log& log) {
  Log out;
  for (auto& e : log) {
    if (e.rfind("stay", 0) != 0) out.push_back(e);
  }
  return out;
}

class PhysicsTest : public ::testing::Test {
 protected:
  /// Ticks are 1/60 s and steps 0.02 s: six ticks make five steps.
  static constexpr int kTicksForFiveSteps = 6;

  void SetUp() override { engine::log::TakeErrors(); }
  void TearDown() override { EXPECT_TRUE(engine::log::TakeErrors().empty()); }

  void Start(std::function<void(engine::Scene&)> build) {
    physics = &e.AddSystem<engine::PhysicsSystem>();
    e.RegisterScene("A", std::move(build));
    e.Start("A");
  }
  engine::Object& Find(const std::string& name) { return *e.activeScene().FindByName(name); }
  engine::PhysicsWorld& world() { return physics->world(); }
  std::vector<std::string> Names(const std::vector<engine::Collider*>& hits) {
    std::vector<std::string> out;
    for (auto* c : hits) out.push_back(c->name());
    return out;
  }

  // The logs outlive the engine: its teardown deactivates colliders, which raises exits.
  std::map<std::string, Log> logs;
  engine::Engine e;
  engine::PhysicsSystem* physics = nullptr;
};

/// A named object at a position, with a recorder writing to logs[name].
inline engine::Object& Thing(engine::Scene& s, std::map<std::string, Log>& logs, const std::string& name, glm::vec2 at,
                             engine::Object* parent = nullptr) {
  engine::Object& o = s.Create(name, parent);
  o.transform().SetPosition(at.x, at.y);
  o.Add<Recorder>(logs[name]);
  return o;
}

}  // namespace physics_test
