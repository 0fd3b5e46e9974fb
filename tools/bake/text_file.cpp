/*
 * Reads and writes whole files in binary mode, so line endings pass through unchanged.
 */
#include "text_file.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>

#include "sheet.h"

namespace bake {

std::string ReadText(const std::filesystem::path& file, const std::string& unreadable) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw BakeError(unreadable);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::filesystem::path temporary = file;
  temporary += ".part";
  {
    std::ofstream out(temporary, std::ios::binary);
    out << text;
    if (!out) throw BakeError(fmt::format("cannot write {}", file.string()));
  }
  // The block above has closed the stream, so its buffered text is flushed before the rename
  // replaces any earlier file.
  std::filesystem::rename(temporary, file);
}

}  // namespace bake
