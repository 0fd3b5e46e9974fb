/*
 * Turns sticker points and names into Base64 text and back, and moves that text in and out of
 * Prefs. A type byte leads both blocks, so one kind of array is refused when read as the other.
 * The decoders report bad text as nullopt; the Read functions turn that into an empty array and a
 * warning, so callers cannot tell a damaged entry from an absent one by the result.
 */
#include "minigames/coloring/stickers/sticker_arrays.h"

#include <cstdint>
#include <cstring>

#include "engine/core/log.h"
#include "engine/storage/prefs.h"

namespace coloring {

namespace {

constexpr uint8_t kPositionsType = 5;
constexpr uint8_t kNamesType = 3;
constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs three bytes into 24 bits and cuts them into four 6-bit indexes; a short last group is
// filled with '='. The single byte 5, which is an empty position array, gives indexes 1 and 16,
// hence "BQ==".
std::string Base64(const std::vector<uint8_t>& bytes) {
  std::string out;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    uint32_t n = static_cast<uint32_t>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) n |= static_cast<uint32_t>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) n |= bytes[i + 2];
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
  }
  return out;
}

std::optional<std::vector<uint8_t>> FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::vector<uint8_t> out;
  for (size_t i = 0; i < text.size(); i += 4) {
    uint32_t n = 0;
    int pad = 0;
    for (size_t k = 0; k < 4; ++k) {
      char c = text[i + k];
      // Shifts for '=' too, so the real bits end up at the top of the 24 whatever the padding.
      n <<= 6;
      if (c == '=') {
        ++pad;
        continue;
      }
      const char* at = std::strchr(kAlphabet, c);
      // strchr also finds the terminator, so a zero character needs its own test. A letter after
      // '=' within a group is refused as well.
      if (!at || c == '\0' || pad) return std::nullopt;
      n |= static_cast<uint32_t>(at - kAlphabet);
    }
    out.push_back(static_cast<uint8_t>(n >> 16));
    if (pad < 2) out.push_back(static_cast<uint8_t>(n >> 8));
    if (pad < 1) out.push_back(static_cast<uint8_t>(n));
  }
  return out;
}

}  // namespace

// Floats are stored by their bits, so they come back exactly. A point takes 12 bytes; one point
// with the type byte makes 13, or 20 characters.
std::string EncodePositions(const std::vector<glm::vec3>& positions) {
  std::vector<uint8_t> bytes{kPositionsType};
  for (const glm::vec3& p : positions) {
    for (float f : {p.x, p.y, p.z}) {
      uint32_t bits;
      std::memcpy(&bits, &f, 4);
      // Lowest byte first, whatever the machine's own order: 1.0f is 0x3F800000 and is written 00
      // 00 80 3F. DecodePositions rebuilds it with the same shifts.
      for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<uint8_t>(bits >> (8 * k)));
    }
  }
  return Base64(bytes);
}

std::optional<std::vector<glm::vec3>> DecodePositions(std::string_view text) {
  auto bytes = FromBase64(text);
  // Only whole points pass: 25 bytes hold two, while 20 leave 19 after the type byte and are
  // refused. The type byte alone is a valid empty array.
  if (!bytes || bytes->empty() || (*bytes)[0] != kPositionsType || (bytes->size() - 1) % 12 != 0) return std::nullopt;
  std::vector<glm::vec3> out;
  for (size_t i = 1; i < bytes->size(); i += 12) {
    float f[3];
    for (int c = 0; c < 3; ++c) {
      uint32_t bits = 0;
      for (int k = 0; k < 4; ++k) bits |= static_cast<uint32_t>((*bytes)[i + 4 * c + k]) << (8 * k);
      std::memcpy(&f[c], &bits, 4);
    }
    out.emplace_back(f[0], f[1], f[2]);
  }
  return out;
}

// Writes the type, one length byte per name, a bar, then the names run together: "ab" and "c"
// become 3, 2, 1, '|', "abc".
std::optional<std::string> EncodeNames(const std::vector<std::string>& names) {
  std::vector<uint8_t> bytes{kNamesType};
  for (const std::string& n : names) {
    // The length must fit one byte, and size() counts bytes, so letters outside ASCII in UTF-8 use
    // up more of the 255.
    if (n.size() > 255) return std::nullopt;
    bytes.push_back(static_cast<uint8_t>(n.size()));
  }
  bytes.push_back('|');
  for (const std::string& n : names) bytes.insert(bytes.end(), n.begin(), n.end());
  return Base64(bytes);
}

std::optional<std::vector<std::string>> DecodeNames(std::string_view text) {
  auto bytes = FromBase64(text);
  if (!bytes || bytes->empty() || (*bytes)[0] != kNamesType) return std::nullopt;
  size_t bar = 1;
  while (bar < bytes->size() && (*bytes)[bar] != '|') ++bar;
  if (bar >= bytes->size()) return std::nullopt;
  std::vector<std::string> out;
  size_t at = bar + 1;
  for (size_t i = 1; i < bar; ++i) {
    size_t n = (*bytes)[i];
    // A length that runs past the block rejects the whole array, not just that name.
    if (at + n > bytes->size()) return std::nullopt;
    out.emplace_back(bytes->begin() + static_cast<long>(at), bytes->begin() + static_cast<long>(at + n));
    at += n;
  }
  return out;
}

std::vector<glm::vec3> ReadPositions(const std::string& key) {
  // A page with nothing stored is normal and reads empty without a warning.
  if (!engine::Prefs::HasKey(key)) return {};
  auto decoded = DecodePositions(engine::Prefs::GetString(key));
  if (!decoded) {
    engine::log::Warning("{} is not a position array; the page's stickers read as none", key);
    return {};
  }
  return *decoded;
}

std::vector<std::string> ReadNames(const std::string& key) {
  if (!engine::Prefs::HasKey(key)) return {};
  auto decoded = DecodeNames(engine::Prefs::GetString(key));
  if (!decoded) {
    engine::log::Warning("Corrupt preference file for {}", key);
    return {};
  }
  return *decoded;
}

bool WriteNames(const std::string& key, const std::vector<std::string>& names) {
  auto encoded = EncodeNames(names);
  // Returning before SetString leaves the value already stored under the key as it was.
  if (!encoded) {
    engine::log::Warning("Strings cannot be longer than 255 characters when setting {}", key);
    return false;
  }
  engine::Prefs::SetString(key, *encoded);
  return true;
}

void WritePositions(const std::string& key, const std::vector<glm::vec3>& positions) {
  engine::Prefs::SetString(key, EncodePositions(positions));
}

}  // namespace coloring
