/*
 * Numbers listeners from 1 upward across all events and logs what listeners throw.
 */
#include "engine/core/event.h"

namespace engine::detail {

ListenerId NextListenerId() {
  static ListenerId next = 1;
  return next++;
}

void ReportListenerError(const std::exception& e) { log::Error("an event listener failed: {}", e.what()); }

}  // namespace engine::detail
