#pragma once
// How the stickers of a page are kept in the preference store: their places as one array of
// points and their names as one array of texts, each a Base64 block with a type byte first.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace coloring {

std::string EncodePositions(const std::vector<glm::vec3>& positions);
/// Nothing when the text is not such a block.
std::optional<std::vector<glm::vec3>> DecodePositions(std::string_view text);
/// Nothing for a name longer than 255 characters.
std::optional<std::string> EncodeNames(const std::vector<std::string>& names);
std::optional<std::vector<std::string>> DecodeNames(std::string_view text);

/// Reads a page's stored arrays; one that does not decode reads empty, logged with its key.
std::vector<glm::vec3> ReadPositions(const std::string& key);
std::vector<std::string> ReadNames(const std::string& key);
/// False (logged, nothing stored) when a name cannot be kept.
bool WriteNames(const std::string& key, const std::vector<std::string>& names);
void WritePositions(const std::string& key, const std::vector<glm::vec3>& positions);

}  // namespace coloring
