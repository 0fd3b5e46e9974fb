/*
 * Encodes RGBA rows as a PNG and puts the file in place in one step. Threads filter bands of rows
 * into separate buffers, while the calling thread takes the buffers in band order and feeds them
 * to a single deflate stream. The compressed bytes become one IDAT chunk between the header and
 * the end chunk. WritePngFile writes that result beside the target and then renames it.
 */
#include "png.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <cstdlib>
#include <fstream>
#include <future>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "sheet.h"

namespace bake {

namespace {

// Fast deflate: pages are large and flat-coloured, so the filters do most of the work and the
// higher levels buy a few per cent for several times the time.
constexpr int kCompression = 3;
constexpr int kFilterThreads = 4;

// PNG stores its integers with the highest byte first, so 256 goes out as 0, 0, 1, 0.
void PutBig32(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xff);
}

// The checksum covers the type and the data but not the length, which is why start is taken after
// the length is written.
void PutChunk(std::string& out, const char* type, const std::string& data) {
  PutBig32(out, static_cast<uint32_t>(data.size()));
  size_t start = out.size();
  out.append(type, 4);
  out += data;
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>(out.data() + start), static_cast<uInt>(out.size() - start));
  PutBig32(out, static_cast<uint32_t>(crc));
}

// Picks whichever of left (a), above (b) and above left (c) is nearest to a + b - c. Ties must go
// to a, then b, as the PNG format fixes that order and a decoder repeats the choice. For 10, 20
// and 15 the estimate is 15, so c is taken.
int Paeth(int a, int b, int c) {
  int p = a + b - c;
  int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// Differences wrap modulo 256, and the cost reads them as signed: 255 counts as 1, not 255. The
// left neighbour is the same channel one pixel back, 4 bytes away; the first pixel has none and
// uses 0.
template <typename Predict>
long Filter(const uint8_t* row, const uint8_t* above, size_t bytes, uint8_t* out, Predict predict) {
  long cost = 0;
  auto put = [&](size_t i, int a, int c) {
    auto v = static_cast<uint8_t>(row[i] - predict(a, above[i], c));
    out[i] = v;
    cost += v < 128 ? v : 256 - v;
  };
  for (size_t i = 0; i < 4 && i < bytes; ++i) put(i, 0, 0);
  for (size_t i = 4; i < bytes; ++i) put(i, row[i - 4], above[i - 4]);
  return cost;
}

// Each row gets the filter whose output has the smallest sum of magnitudes, the usual heuristic.
void FilterRow(const uint8_t* row, const uint8_t* above, size_t bytes, std::vector<uint8_t>& scratch,
               std::vector<uint8_t>& out) {
  scratch.resize(5 * bytes);
  // The order is that of PNG's filter types 0 to 4, since the index of the cheapest one is written
  // as the row's type byte. On a tie the lower type wins.
  long costs[5] = {
      Filter(row, above, bytes, &scratch[0], [](int, int, int) { return 0; }),
      Filter(row, above, bytes, &scratch[bytes], [](int a, int, int) { return a; }),
      Filter(row, above, bytes, &scratch[2 * bytes], [](int, int b, int) { return b; }),
      Filter(row, above, bytes, &scratch[3 * bytes], [](int a, int b, int) { return (a + b) / 2; }),
      Filter(row, above, bytes, &scratch[4 * bytes], Paeth),
  };
  size_t best = std::min_element(std::begin(costs), std::end(costs)) - std::begin(costs);
  out.push_back(static_cast<uint8_t>(best));
  out.insert(out.end(), scratch.begin() + best * bytes, scratch.begin() + (best + 1) * bytes);
}

}  // namespace

std::string EncodePng(const uint8_t* rgba, int width, int height, size_t stride) {
  size_t rowBytes = static_cast<size_t>(width) * 4;
  // Rows filter independently, so bands of them are filtered side by side.
  const std::vector<uint8_t> zeros(rowBytes, 0);
  // A band is about 256 rows or more, except when the whole picture is shorter: 100 rows make one
  // band, 600 make two and 2048 stop at four.
  const int bands = std::clamp(height / 256, 1, kFilterThreads);
  std::vector<std::future<std::vector<uint8_t>>> parts;
  for (int band = 0; band < bands; ++band) {
    // The row above is read from the source pixels, even across a band's border, so no band waits
    // for another. The tasks hold references to locals declared before parts; if this function
    // throws, the futures wait for their tasks before those locals go.
    parts.push_back(std::async(std::launch::async, [&, band] {
      std::vector<uint8_t> out, scratch;
      int first = height * band / bands, last = height * (band + 1) / bands;
      out.reserve((rowBytes + 1) * (last - first));
      for (int y = first; y < last; ++y) {
        FilterRow(rgba + y * stride, y > 0 ? rgba + (y - 1) * stride : zeros.data(), rowBytes, scratch, out);
      }
      return out;
    }));
  }
  z_stream z{};
  if (deflateInit(&z, kCompression) != Z_OK) throw BakeError("cannot compress a page");
  std::string packed;
  std::array<uint8_t, 1 << 18> chunk;
  for (size_t band = 0; band < parts.size(); ++band) {
    std::vector<uint8_t> rows = parts[band].get();
    z.next_in = rows.data();
    z.avail_in = static_cast<uInt>(rows.size());
    // Only the last band ends the stream. Earlier ones may leave bytes inside zlib, which come out
    // with later input.
    int flush = band + 1 == parts.size() ? Z_FINISH : Z_NO_FLUSH;
    int status = Z_OK;
    // A full output buffer means more may be waiting, so deflate is called again until it leaves
    // room, and for the last band until it reports the end of the stream.
    do {
      z.next_out = chunk.data();
      z.avail_out = static_cast<uInt>(chunk.size());
      status = deflate(&z, flush);
      packed.append(reinterpret_cast<const char*>(chunk.data()), chunk.size() - z.avail_out);
    } while (z.avail_out == 0 || (flush == Z_FINISH && status != Z_STREAM_END));
  }
  deflateEnd(&z);

  std::string png("\x89PNG\r\n\x1a\n", 8);
  std::string header;
  PutBig32(header, static_cast<uint32_t>(width));
  PutBig32(header, static_cast<uint32_t>(height));
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, adaptive filters, no interlace
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", packed);
  PutChunk(png, "IEND", "");
  return png;
}

void WritePngFile(const std::filesystem::path& file, const uint8_t* rgba, int width, int height, size_t stride) {
  std::string png = EncodePng(rgba, width, height, stride);
  std::filesystem::path temporary = file;
  temporary += ".part";
  {
    // The inner block closes the stream before the rename, so the file is flushed and no longer
    // open when it takes its final name.
    std::ofstream stream(temporary, std::ios::binary);
    stream.write(png.data(), static_cast<std::streamsize>(png.size()));
    if (!stream) throw BakeError(fmt::format("cannot write {}", file.string()));
  }
  std::error_code error;
  std::filesystem::rename(temporary, file, error);
  if (error) throw BakeError(fmt::format("cannot write {}: {}", file.string(), error.message()));
}

}  // namespace bake
