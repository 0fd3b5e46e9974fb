#pragma once
// A small world for engine tests: an engine with a manual clock and a journal that components
// write their callbacks into.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine::testing {

inline DateTime TestDate() { return *DateTime::Parse("2027-01-31T09:00:00+01:00"); }

inline EngineSettings ManualSettings(uint64_t seed = 7) {
  EngineSettings s;
  s.seed = seed;
  s.clock = std::make_unique<ManualClock>(TestDate());
  return s;
}

/// Fails the test if an engine error was logged that the test did not take.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log::SetConsoleLevel(LogLevel::Error);
    log::TakeErrors();
  }
  void TearDown() override {
    auto errors = log::TakeErrors();
    for (auto& e : errors) ADD_FAILURE() << "engine error: " << e;
  }
  std::vector<std::string> journal;
};

/// Writes each lifecycle callback as "name:Callback".
class Journaled : public Component {
 public:
  explicit Journaled(std::vector<std::string>& journal) : journal(&journal) {}
  std::vector<std::string>* journal;

 private:
  void Note(const char* what) { journal->push_back(object().name() + ":" + what); }
  void OnCreated() override { Note("Created"); }
  void OnActivated() override { Note("Activated"); }
  void OnDeactivated() override { Note("Deactivated"); }
  void OnSceneStart() override { Note("Start"); }
  void Tick() override { Note("Tick"); }
  void OnDestroyed() override { Note("Destroyed"); }
};

}  // namespace engine::testing
