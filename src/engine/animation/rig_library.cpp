/*
 * Hands out rigs, clip sets and controllers by name, reading a file at the first request and
 * answering later ones from a map. Rig, Clips and Controller give Load their map, path and parser,
 * while the Add methods put parsed text into the same maps.
 */
#include "engine/animation/rig_library.h"

#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace engine {

template <class T, class Parse>
std::shared_ptr<const T> RigLibrary::Load(std::map<std::string, std::shared_ptr<const T>>& cache, const std::string& name,
                                          const std::string& path, const char* what, Parse parse) {
  // A stored null counts as found, so a failed name stays null until an Add method replaces it.
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  // A failure is cached too, so a missing file is looked for and logged once.
  auto& slot = cache[name];
  std::ifstream in(folder + "/" + path);
  if (!in) {
    ErrorOnce(std::string(what) + ":" + name, fmt::format("there is no {} \"{}\" ({} under {})", what, name, path, folder));
    return nullptr;
  }
  std::stringstream text;
  text << in.rdbuf();
  slot = parse(text.str(), name, path);
  return slot;
}

std::shared_ptr<const RigData> RigLibrary::Rig(const std::string& name) {
  return Load(rigs, name, name + ".json", "rig", ParseRig);
}

std::shared_ptr<const ClipSet> RigLibrary::Clips(const std::string& name) {
  return Load(clipSets, name, "clips/" + name + ".json", "clip set", ParseClips);
}

std::shared_ptr<const ControllerData> RigLibrary::Controller(const std::string& name) {
  return Load(controllers, name, "controllers/" + name + ".json", "controller", ParseController);
}

// Replaces an earlier entry, null or not; holders of the old shared_ptr keep their data.
void RigLibrary::AddRig(const std::string& name, std::string_view json) { rigs[name] = ParseRig(json, name, "text"); }
void RigLibrary::AddClips(const std::string& name, std::string_view json) { clipSets[name] = ParseClips(json, name, "text"); }
void RigLibrary::AddController(const std::string& name, std::string_view json) {
  controllers[name] = ParseController(json, name, "text");
}

void RigLibrary::ErrorOnce(const std::string& key, const std::string& message) {
  // insert reports true only for a new key. The prefix keeps errors and debug notes apart, so one
  // key can appear once in each.
  if (reported.insert("error:" + key).second) log::Error("{}", message);
}

void RigLibrary::DebugOnce(const std::string& key, const std::string& message) {
  if (reported.insert("debug:" + key).second) log::Debug("{}", message);
}

}  // namespace engine
