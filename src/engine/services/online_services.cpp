/*
 * Records the environment and moves the state to initialising at once, then settles it as ready or
 * failed in a posted answer.
 */
#include "engine/services/online_services.h"

#include "engine/core/log.h"
#include "engine/services/services_system.h"

namespace engine {

void LocalOnlineServices::Initialise(const std::string& environment, std::function<void(bool ok)> done) {
  env = environment;
  current = OnlineState::Initialising;
  log::Info("online services: initialising in the environment \"{}\"", env);
  services.Post([this, done = std::move(done)] {
    bool ok = !fail;
    current = ok ? OnlineState::Ready : OnlineState::Failed;
    if (ok) log::Info("online services: ready");
    else log::Warning("online services: initialising failed");
    // The state is already final here, and the caller's callback runs before the event's handlers.
    if (done) done(ok);
    OnInitialised(ok);
  });
}

}  // namespace engine
