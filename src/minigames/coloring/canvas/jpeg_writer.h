#pragma once
// Writes the painted page to its JPEG file on a worker thread, so no frame waits on the encode.
// Only the newest picture waits its turn: a save asked for while one is being written replaces
// the one still waiting. The file is written to a temporary name and renamed, so a game killed
// mid-write leaves the page as it was at an earlier save, never torn.
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/render/pixel_image.h"
#include "engine/storage/files.h"

namespace coloring {

class JpegWriter {
 public:
  static constexpr int kQuality = 92;

  JpegWriter() = default;
  ~JpegWriter();
  JpegWriter(const JpegWriter&) = delete;
  JpegWriter& operator=(const JpegWriter&) = delete;

  /// Queues a copy of `image` for `path` in `files`; the worker starts on the first call.
  void Write(engine::Files files, std::string path, const engine::PixelImage& image);
  /// Waits until everything queued is on the disk (the game is pausing or the page closing).
  void Join();
  /// Pictures written so far.
  int written() const;

 private:
  struct Job {
    engine::Files files;
    std::string path;
    engine::PixelImage image;
  };
  void Run();

  mutable std::mutex lock;
  std::condition_variable wake;
  std::condition_variable idle;
  std::optional<Job> waiting;
  /// The last written picture's pixels, whose memory the next copy reuses: a page saved at every
  /// step asks the system for no fresh memory each time.
  engine::PixelImage spare;
  bool busy = false;
  bool stopping = false;
  int done = 0;
  std::thread worker;
};

}  // namespace coloring
