/*
 * Checks that a ServicesInitializer placed in a scene brings the online service to Ready in the
 * production environment once ticks run.
 */
#include "foundation/services/services_initializer.h"

#include <gtest/gtest.h>

#include "../support/foundation_fixture.h"
#include "engine/services/online_services.h"

namespace foundation {
namespace {

struct ServicesInitializerTest : testing::FoundationTest {};

TEST_F(ServicesInitializerTest, StartsTheOnlineCoreInProductionWhenItsSceneStarts) {
  Scene("Splash", [](engine::Scene& s) { s.Create("Services").Add<ServicesInitializer>(); });
  Start("Splash");
  // Start alone leaves the service untouched; initialisation comes with the ticks that Run
  // provides.
  EXPECT_EQ(services->online().state(), engine::OnlineState::Uninitialised);
  Run(0.1);
  EXPECT_EQ(services->online().environment(), "production");
  EXPECT_EQ(services->online().state(), engine::OnlineState::Ready);
}

}  // namespace
}  // namespace foundation
