#pragma once
// The store's "rate this game" prompt. The local stand-in only writes to the log and answers
// whether the prompt was shown on a later tick.
#include <functional>

#include "engine/core/event.h"

namespace engine {

class ServicesSystem;

class ReviewPrompt {
 public:
  virtual ~ReviewPrompt() = default;
  /// Asks for the prompt; the answer says whether it was shown.
  virtual void RequestReview(std::function<void(bool shown)> done = {}) = 0;
  Event<bool> OnReviewFinished;
};

class LocalReviewPrompt : public ReviewPrompt {
 public:
  explicit LocalReviewPrompt(ServicesSystem& services) : services(services) {}

  void RequestReview(std::function<void(bool shown)> done = {}) override;
  int requests() const { return asked; }
  void SetFailing(bool failing) { fail = failing; }

 private:
  ServicesSystem& services;
  int asked = 0;
  bool fail = false;
};

}  // namespace engine
