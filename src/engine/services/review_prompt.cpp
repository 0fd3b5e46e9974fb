/*
 * Counts the request at once but reads the failing switch only when the posted answer runs, so
 * SetFailing called in between still changes the result.
 */
#include "engine/services/review_prompt.h"

#include "engine/core/log.h"
#include "engine/services/services_system.h"

namespace engine {

void LocalReviewPrompt::RequestReview(std::function<void(bool shown)> done) {
  ++asked;
  log::Info("review: the review prompt was asked for");
  services.Post([this, done = std::move(done)] {
    bool shown = !fail;
    if (!shown) log::Warning("review: the review prompt could not be shown");
    if (done) done(shown);
    OnReviewFinished(shown);
  });
}

}  // namespace engine
