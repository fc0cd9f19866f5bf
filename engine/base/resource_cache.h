// The cache behind every resource made from a file (textures, fonts): each file is loaded once, and a file
// that cannot be loaded gives one warning naming it and is not tried again until the cache is cleared.
//   static engine::ResourceCache<BitmapFont> fonts("bitmap font");
//   BitmapFont* font = fonts.get(file, [&file] { return engine::make<BitmapFont>(file); });
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/ref.h"

namespace engine {

template <class Resource>
class ResourceCache final {
 public:
  // `kind` names the resource in the warning: "cannot load KIND 'FILE'".
  explicit ResourceCache(std::string kind) : kind_(std::move(kind)) {}

  // The resource of `file`; on first use `load()` makes it (nullptr when it cannot). `readFrom` names the
  // file in the warning when `load` reads another file than `file` says; `why`, when `load` sets it, ends
  // the warning.
  template <class Load>
  Resource* get(const std::string& file, Load&& load, const std::string& readFrom = "",
                const std::string* why = nullptr) {
    if (const auto found = loaded_.find(file); found != loaded_.end()) return found->second.get();
    if (failed_.contains(file)) return nullptr;
    Resource* resource = std::forward<Load>(load)();
    if (!resource) {
      warn("cannot load " + kind_ + " '" + (readFrom.empty() ? file : readFrom) + "'" +
           (why && !why->empty() ? ": " + *why : ""));
      failed_.insert(file);
      return nullptr;
    }
    loaded_.emplace(file, resource);
    files_.emplace(resource, file);
    return resource;
  }

  // The resource of `file` if it is loaded already; nothing is tried.
  Resource* find(const std::string& file) const {
    const auto found = loaded_.find(file);
    return found != loaded_.end() ? found->second.get() : nullptr;
  }

  // Whether `file` could not be loaded: it is not tried again until the cache is cleared.
  bool hasFailed(const std::string& file) const { return failed_.contains(file); }

  // The file a cached resource was loaded from, or "" for one made otherwise.
  std::string fileOf(const Resource* resource) const {
    const auto found = files_.find(resource);
    return found != files_.end() ? found->second : "";
  }

  // Releases every resource that nothing but the cache holds; the others stay cached.
  void dropUnused() {
    std::erase_if(loaded_, [this](const auto& entry) {
      if (entry.second->referenceCount() > 1) return false;
      files_.erase(entry.second.get());
      return true;
    });
  }

  // Drops the cache's references (resources still in use live on) and forgets the failed files.
  void clear() {
    loaded_.clear();
    files_.clear();
    failed_.clear();
  }

 private:
  std::string kind_;
  std::unordered_map<std::string, RefPtr<Resource>> loaded_;
  std::unordered_map<const Resource*, std::string> files_;
  std::unordered_set<std::string> failed_;
};

}  // namespace engine
