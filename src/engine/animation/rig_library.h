#pragma once
// Where rigs, clip sets and state machines come from: files under one folder, read once and shared.
//   <folder>/<rig>.json                 a skeleton with its slots, sprite library, garments, characters
//   <folder>/clips/<set>.json           the clips of a rig (a set is named after its rig by default)
//   <folder>/controllers/<name>.json    an animator's states, transitions and parameters
// Text may also be added under a name, for things built in code. Every missing or unreadable thing
// is logged as an error once per name; the callers then go on without it.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/animation/rig_data.h"

namespace engine {

class RigLibrary {
 public:
  explicit RigLibrary(std::string folder = {}) : folder(std::move(folder)) {}

  const std::string& root() const { return folder; }

  std::shared_ptr<const RigData> Rig(const std::string& name);
  std::shared_ptr<const ClipSet> Clips(const std::string& name);
  std::shared_ptr<const ControllerData> Controller(const std::string& name);

  void AddRig(const std::string& name, std::string_view json);
  void AddClips(const std::string& name, std::string_view json);
  void AddController(const std::string& name, std::string_view json);

  /// Logs an error the first time a key is seen; later reports of it are quiet.
  void ErrorOnce(const std::string& key, const std::string& message);
  /// The same at debug level, for things that are allowed but worth a note once.
  void DebugOnce(const std::string& key, const std::string& message);

 private:
  template <class T, class Parse>
  std::shared_ptr<const T> Load(std::map<std::string, std::shared_ptr<const T>>& cache, const std::string& name,
                                const std::string& path, const char* what, Parse parse);

  std::string folder;
  std::map<std::string, std::shared_ptr<const RigData>> rigs;
  std::map<std::string, std::shared_ptr<const ClipSet>> clipSets;
  std::map<std::string, std::shared_ptr<const ControllerData>> controllers;
  std::set<std::string> reported;
};

}  // namespace engine
