#include "foundation/session/session_data.h"

namespace foundation {

SessionData& SessionData::Instance() {
  // Constructed on the first call; later calls return the same object.
  static SessionData instance;
  return instance;
}

}  // namespace foundation
