/*
 * Encodes and saves pictures on one worker thread, with `lock` guarding the state it shares with
 * callers. Write leaves a job in `waiting`, Run takes it, and Join waits until nothing is waiting
 * or busy.
 */
#include "minigames/coloring/canvas/jpeg_writer.h"

#include <utility>

namespace coloring {

JpegWriter::~JpegWriter() {
  {
    std::lock_guard guard(lock);
    // A picture still waiting is written before the thread ends, because Run leaves its loop only
    // when nothing waits.
    stopping = true;
  }
  wake.notify_all();
  if (worker.joinable()) worker.join();
}

void JpegWriter::Write(engine::Files files, std::string path, const engine::PixelImage& image) {
  {
    std::lock_guard guard(lock);
    // A picture still waiting is replaced, so its memory takes the new one, or else the last one's.
    engine::PixelImage pixels = waiting ? std::move(waiting->image) : std::move(spare);
    pixels = image;
    waiting = Job{std::move(files), std::move(path), std::move(pixels)};
    if (!worker.joinable()) worker = std::thread([this] { Run(); });
  }
  wake.notify_all();
}

void JpegWriter::Join() {
  std::unique_lock guard(lock);
  idle.wait(guard, [this] { return !waiting && !busy; });
}

int JpegWriter::written() const {
  std::lock_guard guard(lock);
  return done;
}

void JpegWriter::Run() {
  std::unique_lock guard(lock);
  while (true) {
    wake.wait(guard, [this] { return stopping || waiting; });
    if (!waiting) break;
    Job job = std::move(*waiting);
    waiting.reset();
    // Set under the same lock that emptied `waiting`, so Join cannot slip through between the two.
    busy = true;
    guard.unlock();
    auto bytes = job.image.EncodeJpeg(kQuality);
    if (!bytes.empty()) job.files.WriteBytes(job.path, bytes);
    guard.lock();
    spare = std::move(job.image);
    busy = false;
    ++done;
    idle.notify_all();
  }
  busy = false;
  idle.notify_all();
}

}  // namespace coloring
