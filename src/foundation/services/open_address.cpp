/*
 * Looks up the services system on each call and hands the address to its platform unchanged and
 * unchecked.
 */
#include "foundation/services/open_address.h"

#include "engine/core/engine.h"
#include "engine/services/platform.h"
#include "engine/services/services_system.h"

namespace foundation {

void OpenAddress(std::string_view address) {
  if (auto* services = engine::Engine::Current().system<engine::ServicesSystem>()) services->platform().OpenUrl(address);
}

}  // namespace foundation
