#pragma once
// Names matched against a pattern where '*' stands for any run of characters and '?' for any one,
// as the asset folders are listed and the art sheets set groups of pictures apart.
#include <string_view>

namespace engine {

inline bool MatchesPattern(std::string_view pattern, std::string_view name) {
  if (pattern.empty()) return name.empty();
  if (pattern[0] == '*') {
    for (size_t i = 0; i <= name.size(); ++i) {
      if (MatchesPattern(pattern.substr(1), name.substr(i))) return true;
    }
    return false;
  }
  if (name.empty() || (pattern[0] != '?' && pattern[0] != name[0])) return false;
  return MatchesPattern(pattern.substr(1), name.substr(1));
}

}  // namespace engine
