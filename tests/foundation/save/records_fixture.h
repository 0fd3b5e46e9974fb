#pragma once
// A small world for the record tests: an engine on a manual clock fixed at 2027-01-31 09:00 (+01:00)
// with a preference store in a fresh folder.
#include <gtest/gtest.h>

#include "../../engine/core/test_support.h"
#include "../../engine/storage/temp_folder.h"
#include "engine/storage/prefs.h"

namespace foundation::testing {

class RecordsTest : public engine::testing::EngineTest {
 protected:
  engine::ManualClock& clock() { return *clockSource; }
  std::string Now() { return engine::Time::Now().ToIso(); }

  engine::testing::TempFolder dir;
  engine::ManualClock* clockSource = nullptr;
  engine::Engine engine{Settings()};
  engine::PreferenceStore& prefs = engine.AddSystem<engine::PreferenceSystem>(dir.path()).store();

 private:
  engine::EngineSettings Settings() {
    auto s = engine::testing::ManualSettings();
    clockSource = static_cast<engine::ManualClock*>(s.clock.get());
    return s;
  }
};

}  // namespace foundation::testing
