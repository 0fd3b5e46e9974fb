#pragma once
// Builds zip archives for the tests, hostile ones included: any entry name, link entries, and
// damage to an entry's packed bytes.
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <zip.h>

namespace crosspromo::testing {

struct ZipEntry {
  std::string name;
  std::string bytes;
  bool link = false;
  bool folder = false;
  /// Kept unpacked, so its bytes can be found and damaged.
  bool stored = false;
};

inline std::string MakeZip(const std::vector<ZipEntry>& entries) {
  std::filesystem::path file = std::filesystem::temp_directory_path() / ("puddlewick-zip-" + std::to_string(::getpid()) + ".zip");
  int error = 0;
  zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  for (const ZipEntry& e : entries) {
    zip_int64_t index;
    if (e.folder) {
      index = zip_dir_add(z, e.name.c_str(), ZIP_FL_ENC_RAW);
    } else {
      zip_source_t* src = zip_source_buffer(z, e.bytes.data(), e.bytes.size(), 0);
      index = zip_file_add(z, e.name.c_str(), src, ZIP_FL_ENC_RAW | ZIP_FL_OVERWRITE);
    }
    if (e.stored) zip_set_file_compression(z, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    if (e.link) {
      zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16);
    }
  }
  zip_close(z);
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(file);
  return bytes;
}

/// Flips bytes in the middle of the packed data of the entry that holds `marker`.
inline std::string Damage(std::string zip, const std::string& marker) {
  auto at = zip.find(marker);
  if (at != std::string::npos) {
    for (size_t i = 0; i < 4 && at + i < zip.size(); ++i) zip[at + i] = static_cast<char>(zip[at + i] ^ 0x5A);
  }
  return zip;
}

}  // namespace crosspromo::testing
