/*
 * Unpacks zip archives of the data folder into folders named after them, and packs or unpacks
 * single gzip files. ReadArchive inflates a whole archive into memory under currentLimits before
 * anything is written, so a refused archive leaves the target folder untouched.
 * DecompressZipFileWithOverWrite flattens the names and adds to the folder through WriteAll, while
 * DecompressZipFile keeps the inner folders and replaces the old folder. Both hold an Unpacking,
 * which keeps runningCount and raises extractionDone, the flag the icon sheet waits for. Compress
 * and Decompress leave count and flag alone.
 */
#include "crosspromo/zip_file_utility.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include <zip.h>
#include <zlib.h>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace crosspromo {
namespace {

namespace fs = std::filesystem;
using engine::log::Info;
using engine::log::Warning;

// Unpackings begun and not yet ended. S3DBHandler reads it through running() before it raises the
// flag itself.
int runningCount = 0;
ZipFileUtility::Limits currentLimits;

struct Entry {
  std::string name;
  std::vector<uint8_t> bytes;
};

// Why a name or an archive was refused; empty while all is well.
using Reason = std::string;

/// The name after the last folder part, by either kind of slash.
std::string BareName(std::string_view name) {
  // "a/b/icons.png" gives "icons.png"; a name ending in a slash gives an empty string, which
  // callers have to handle.
  auto cut = name.find_last_of("/\\");
  return std::string(cut == std::string_view::npos ? name : name.substr(cut + 1));
}

/// The inner path with forward slashes; nothing when it is absolute or climbs out.
std::optional<std::string> InnerPath(std::string_view name) {
  std::string path(name);
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  // Backslashes have been turned by now, so one in front is refused like a slash. A colon in
  // second place catches drive forms such as "C:/x".
  if (path.empty() || path.front() == '/' || (path.size() > 1 && path[1] == ':')) return std::nullopt;
  std::string out;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string part = path.substr(start, end - start);
    // Refused wherever it stands, even in "a/../b", which would end up inside the folder.
    if (part == "..") return std::nullopt;
    // Empty and "." parts are dropped, so "./a//b" becomes "a/b".
    if (!part.empty() && part != ".") out += (out.empty() ? "" : "/") + part;
    start = end + 1;
  }
  if (out.empty()) return std::nullopt;
  return out;
}

bool IsPlainFile(zip_t* archive, zip_uint64_t index, std::string_view name) {
  if (!name.empty() && (name.back() == '/' || name.back() == '\\')) return false;
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  // An entry whose attributes cannot be read does not count as a plain file and is skipped.
  if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
  if (system == ZIP_OPSYS_UNIX) {
    // Archives made on Unix keep the file mode in the upper 16 bits of the attributes. Links and
    // devices are turned away by it; a mode without any type bits passes as a plain file.
    mode_t mode = static_cast<mode_t>(attributes >> 16);
    if ((mode & S_IFMT) != 0 && !S_ISREG(mode)) return false;
  }
  return true;
}

/// Every plain file of the archive with its inflated bytes, or nothing and a reason. Names are
/// bare when `flatten`, checked inner paths otherwise.
std::optional<std::vector<Entry>> ReadArchive(const fs::path& file, bool flatten, Reason& why) {
  int error = 0;
  // ZIP_CHECKCONS has libzip run extra consistency checks on opening, so a malformed archive can
  // fail here already.
  zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (!archive) {
    zip_error_t e;
    zip_error_init_with_code(&e, error);
    why = std::string("not a readable archive: ") + zip_error_strerror(&e);
    zip_error_fini(&e);
    return std::nullopt;
  }
  std::vector<Entry> entries;
  zip_int64_t count = zip_get_num_entries(archive, 0);
  size_t total = 0;
  // The reason doubles as the stop sign: the loop below runs only while it is empty, so this ends
  // it before the first entry. The caller must therefore pass in an empty reason.
  if (count > currentLimits.entries) why = "too many entries";
  std::vector<uint8_t> chunk(64 * 1024);
  for (zip_int64_t i = 0; why.empty() && i < count; ++i) {
    auto index = static_cast<zip_uint64_t>(i);
    const char* raw = zip_get_name(archive, index, ZIP_FL_ENC_RAW);
    if (!raw) {
      why = "an entry without a name";
      break;
    }
    std::string name = raw;
    if (!IsPlainFile(archive, index, name)) continue;
    std::string target;
    if (flatten) {
      target = BareName(name);
      // Such names cannot be files in the target folder, so the entry is skipped and the archive
      // still counts as good.
      if (target.empty() || target == "." || target == "..") continue;
    } else if (auto inner = InnerPath(name)) {
      target = *inner;
    } else {
      why = "an entry that leaves its folder: " + name;
      break;
    }
    zip_file_t* in = zip_fopen_index(archive, index, 0);
    if (!in) {
      why = "cannot open " + name + ": " + zip_strerror(archive);
      break;
    }
    Entry entry{std::move(target), {}};
    for (;;) {
      zip_int64_t n = zip_fread(in, chunk.data(), chunk.size());
      if (n < 0) {
        why = "damaged entry " + name + ": " + zip_file_strerror(in);
        break;
      }
      if (n == 0) break;
      total += static_cast<size_t>(n);
      // Limits are checked against the bytes really inflated, not the sizes the archive states,
      // and before they are stored. Reading goes by chunks of 64 KiB, so a huge entry is noticed
      // at most one chunk past its limit.
      if (entry.bytes.size() + static_cast<size_t>(n) > currentLimits.entryBytes) {
        why = "entry " + name + " is larger than allowed";
        break;
      }
      if (total > currentLimits.totalBytes) {
        why = "the archive unpacks larger than allowed";
        break;
      }
      entry.bytes.insert(entry.bytes.end(), chunk.begin(), chunk.begin() + n);
    }
    // Reached after a break from the read loop too, so the entry is closed in each case. An
    // earlier reason is kept because it says more.
    if (zip_fclose(in) != 0 && why.empty()) why = "damaged entry " + name;
    if (why.empty()) entries.push_back(std::move(entry));
  }
  // Closes the archive without writing to it. The error texts above are copied into the reason
  // before this, as they belong to the archive.
  zip_discard(archive);
  if (!why.empty()) return std::nullopt;
  return entries;
}

/// Writes every file beside its final name first, then moves them all in: a failed write leaves
/// the folder as it was.
bool WriteAll(const engine::Files& files, const std::string& folder, const std::vector<Entry>& entries) {
  std::map<std::string, const Entry*> last;  // a later entry of the same name wins
  // Flattening can make names collide: "a/x.png" and "b/x.png" both become "x.png". The map points
  // into entries, which stays unchanged throughout.
  for (const Entry& e : entries) last[e.name] = &e;
  std::vector<std::pair<std::string, std::string>> staged;
  bool ok = true;
  for (const auto& [name, entry] : last) {
    std::string final = folder + "/" + name;
    auto slash = final.find_last_of('/');
    // The temporary file lies in the same folder as the final one: "DataFromServer/icons.png" is
    // first written as "DataFromServer/.incoming-icons.png".
    std::string temp = final.substr(0, slash + 1) + ".incoming-" + final.substr(slash + 1);
    if (!files.WriteBytes(temp, entry->bytes)) {
      ok = false;
      break;
    }
    staged.emplace_back(temp, final);
  }
  if (ok) {
    // Replace stands before ok, so the remaining files are still moved after one has failed.
    for (const auto& [temp, final] : staged) ok = files.Replace(temp, final) && ok;
  } else {
    for (const auto& [temp, final] : staged) files.Delete(temp);
  }
  return ok;
}

/// Counts an unpacking while it runs, also one whose routine is dropped half-way.
class Unpacking {
 public:
  Unpacking() { ++runningCount; }
  ~Unpacking() {
    // A routine dropped before End gives its count back here but does not raise extractionDone.
    if (!ended) --runningCount;
  }
  Unpacking(const Unpacking&) = delete;
  Unpacking& operator=(const Unpacking&) = delete;

  // To be called once per object, since each call takes one off the count.
  void End(bool succeeded) {
    // Counted down before the test, so that zero means no other is at work. With two archives, a
    // first failure leaves 1 and raises nothing, a second leaves 0 and raises the flag; a success
    // raises it at once.
    --runningCount;
    ended = true;
    // A failed unpacking releases the icon sheet too, once no other is still at work: the grid
    // then fills from what the device already holds.
    if (succeeded || runningCount == 0) ZipFileUtility::extractionDone = true;
  }

 private:
  bool ended = false;
};

void LogArchive(const fs::path& full) {
  Info(" current file name : {}", full.string());
  Info(" fileToDecompress.Extension   : {}", full.extension().string());
  Info("fileToDecompress  : {} Dir : {}", full.filename().string(), full.parent_path().string());
}

constexpr double kRemoveArchiveAfter = 5.0;

}  // namespace

int ZipFileUtility::running() { return runningCount; }
const ZipFileUtility::Limits& ZipFileUtility::limits() { return currentLimits; }
void ZipFileUtility::SetLimits(Limits l) { currentLimits = l; }

std::string ZipFileUtility::GetFolderNameFromFilName(std::string_view fileName) {
  // Cuts at the first dot: "icons.v2.zip" gives "icons". ".zip" gives an empty name, which both
  // unpacking routines refuse.
  return std::string(fileName.substr(0, fileName.find('.')));
}

engine::Routine ZipFileUtility::DecompressZipFileWithOverWrite(std::string fileToDecompress) {
  // Made before anything can fail, so that each exit below has a count to end.
  Unpacking unpacking;
  auto files = engine::GameFiles();
  auto full = files ? files->Resolve(fileToDecompress) : std::nullopt;
  std::string folder = GetFolderNameFromFilName(BareName(fileToDecompress));
  if (!full || folder.empty()) {
    Warning("crosspromo: no place to unpack {}", fileToDecompress);
    unpacking.End(false);
    co_return;
  }
  LogArchive(*full);
  Reason why;
  auto entries = ReadArchive(*full, true, why);
  if (!entries || !WriteAll(*files, folder, *entries)) {
    // The reason is still empty when reading went well, which is how a failed write is told apart.
    Warning("crosspromo: {} was not unpacked: {}", fileToDecompress, why.empty() ? "a file could not be written" : why);
    unpacking.End(false);
    co_return;
  }
  Info("File extracted to  : {}", (full->parent_path() / full->stem()).string());
  // The files are in place by now, but the flag is raised only after this wait, so the icon sheet
  // starts about five seconds later. A failed deletion does not turn the result into a failure.
  co_await engine::Seconds{kRemoveArchiveAfter};
  if (files->Delete(fileToDecompress)) Info("Zip file removed  from  : {}", full->parent_path().string());
  unpacking.End(true);
}

engine::Routine ZipFileUtility::DecompressZipFile(std::string fileToDecompress) {
  Unpacking unpacking;
  auto files = engine::GameFiles();
  auto full = files ? files->Resolve(fileToDecompress) : std::nullopt;
  std::string folder = GetFolderNameFromFilName(BareName(fileToDecompress));
  auto target = full && !folder.empty() ? files->Resolve(folder) : std::nullopt;
  // An empty folder name would make the target the data folder itself.
  if (!target || *target == files->root()) {
    Warning("crosspromo: no place to unpack {}", fileToDecompress);
    unpacking.End(false);
    co_return;
  }
  LogArchive(*full);
  Reason why;
  // Read in full before the old folder is removed, so a damaged archive does not cost the files
  // already there.
  auto entries = ReadArchive(*full, false, why);
  if (!entries) {
    Warning("crosspromo: {} was not unpacked: {}", fileToDecompress, why);
    unpacking.End(false);
    co_return;
  }
  std::error_code error;
  // A folder that does not exist is no error here, so a first unpacking gets through.
  fs::remove_all(*target, error);
  if (error) {
    engine::log::Warning("The process failed: {}", error.message());
    unpacking.End(false);
    co_return;
  }
  // Set while the new files are written, from the removal of the old folder to the last write.
  deletionDone = true;
  bool written = true;
  // WriteBytes stands first, so the other files are still written after a failure. Nothing is
  // staged here, unlike in WriteAll, and the old files are already gone.
  for (const Entry& e : *entries) written = files->WriteBytes(folder + "/" + e.name, e.bytes) && written;
  deletionDone = false;
  if (!written) {
    Warning("crosspromo: {} was unpacked only in part", fileToDecompress);
    unpacking.End(false);
    co_return;
  }
  Info("File extracted to  : {}", target->string());
  co_await engine::Seconds{kRemoveArchiveAfter};
  if (files->Delete(fileToDecompress)) Info("Zip file removed  from  : {}", full->parent_path().string());
  unpacking.End(true);
}

namespace {

/// Gzip of a whole buffer.
std::optional<std::vector<uint8_t>> Deflate(const std::vector<uint8_t>& in) {
  z_stream z{};
  // 15 is the largest window zlib offers; adding 16 selects the gzip wrapper instead of the zlib
  // one.
  constexpr int kGzipWindow = 15 + 16;
  if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) return std::nullopt;
  // deflateBound gives the largest size the output can have, which lets the single deflate call
  // below finish.
  std::vector<uint8_t> out(deflateBound(&z, in.size()) + 32);
  z.next_in = const_cast<Bytef*>(in.data());
  z.avail_in = static_cast<uInt>(in.size());
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  int rc = deflate(&z, Z_FINISH);
  // Cut to the bytes really written; total_out is read before deflateEnd releases the stream.
  out.resize(z.total_out);
  deflateEnd(&z);
  if (rc != Z_STREAM_END) return std::nullopt;
  return out;
}

/// The inflated bytes of a gzip buffer, bounded like an archive's total.
std::optional<std::vector<uint8_t>> Inflate(const std::vector<uint8_t>& in) {
  z_stream z{};
  constexpr int kGzipWindow = 15 + 16;
  if (inflateInit2(&z, kGzipWindow) != Z_OK) return std::nullopt;
  std::vector<uint8_t> out;
  std::vector<uint8_t> chunk(64 * 1024);
  z.next_in = const_cast<Bytef*>(in.data());
  z.avail_in = static_cast<uInt>(in.size());
  int rc = Z_OK;
  while (rc == Z_OK) {
    z.next_out = chunk.data();
    z.avail_out = static_cast<uInt>(chunk.size());
    rc = inflate(&z, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END) break;
    // Only the filled part of the chunk is taken: with 536 of 65536 bytes left over, 65000 are
    // added.
    out.insert(out.end(), chunk.begin(), chunk.end() - z.avail_out);
    // Overrides even a finished stream, so a result over the limit is refused in either case.
    if (out.size() > currentLimits.totalBytes) rc = Z_MEM_ERROR;
    // With the input used up and room left in the chunk, no output is pending and the end is
    // missing. A full chunk may have more to come, so the loop then goes round again.
    if (rc == Z_OK && z.avail_in == 0 && z.avail_out != 0) rc = Z_DATA_ERROR;  // cut short
  }
  inflateEnd(&z);
  if (rc != Z_STREAM_END) return std::nullopt;
  return out;
}

}  // namespace

void ZipFileUtility::Compress(std::string_view directorySelected) {
  auto files = engine::GameFiles();
  auto folder = files ? files->Resolve(directorySelected) : std::nullopt;
  std::error_code error;
  if (!folder || !fs::is_directory(*folder, error)) return;
  for (const fs::directory_entry& f : fs::directory_iterator(*folder, error)) {
    std::string name = f.path().filename().string();
    // Leaving out ".gz" files keeps a second run from packing the results of the first. Names
    // starting with a dot are passed over as well.
    if (!f.is_regular_file(error) || name.starts_with('.') || f.path().extension() == ".gz") continue;
    std::string game = std::string(directorySelected) + "/" + name;
    auto bytes = files->ReadBytes(game);
    auto packed = bytes ? Deflate(*bytes) : std::nullopt;
    if (!packed || !files->WriteBytes(game + ".gz", *packed)) {
      Warning("crosspromo: {} could not be compressed", game);
      // One file that fails does not stop the rest.
      continue;
    }
    std::printf("Compressed %s from %zu to %zu bytes.\n", name.c_str(), bytes->size(), packed->size());
  }
}

void ZipFileUtility::Decompress(std::string_view fileToDecompress) {
  auto files = engine::GameFiles();
  auto full = files ? files->Resolve(fileToDecompress) : std::nullopt;
  if (!full) return;
  Info("fileToDecompress  : {} Dir : {}", full->filename().string(), full->parent_path().string());
  std::string game(fileToDecompress);
  // Removes the last extension, whatever it is: "notes.txt.gz" gives "notes.txt".
  std::string target = game.substr(0, game.size() - full->extension().string().size());
  auto bytes = files->ReadBytes(game);
  auto plain = bytes ? Inflate(*bytes) : std::nullopt;
  // Without an extension the target equals the source, and writing would replace the packed file
  // with its own contents; that case is refused.
  if (target == game || !plain || !files->WriteBytes(target, *plain)) {
    Warning("crosspromo: {} could not be decompressed", game);
    return;
  }
  std::printf("Decompressed: %s\n", full->filename().string().c_str());
}

}  // namespace crosspromo
