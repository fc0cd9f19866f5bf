// The family's files: reading them strictly, keeping damaged ones aside, writing every change at once.
#include "progress/family.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/base/log.h"
#include "engine/base/small_file.h"
#include "progress/child_pictures.h"

namespace progress {

namespace {

using Json = nlohmann::json;

// 1048576, a number of seven digits, which is why progressFileId takes up to seven. It is far
// enough below the limit of int for nextId to add one.
constexpr int kLargestId = 1 << 20;
// Marks a text as an export; importText refuses any other kind.
constexpr const char* kExportKind = "plumvale progress";

// The number only chooses the default name and picture: number 2 gives "Child 2" with picture 2,
// and number 9 would wrap round to picture 1. The id is separate, as it names the progress file.
Child freshChild(int id, int number) {
  return {.id = id,
          .name = Family::cleanName("", number),
          .picture = 1 + (number - 1) % kChildPictureCount,
          .progress = {}};
}

bool isPicture(const Json& value) {
  return value.is_number_integer() && value.get<int64_t>() >= 1 && value.get<int64_t>() <= kChildPictureCount;
}

// A name is valid when cleaning leaves it unchanged, so " Mia" and an empty name are refused. The
// 1 only matters for a name that cleans to nothing, which then differs from its replacement
// anyway.
bool isName(const Json& value) {
  return value.is_string() && Family::cleanName(value.get<std::string>(), 1) == value.get<std::string>();
}

// With equal sizes and distinct keys, finding all the wanted keys rules out any extra one.
bool hasExactly(const Json& json, std::initializer_list<const char*> keys) {
  if (!json.is_object() || json.size() != keys.size()) return false;
  return std::all_of(keys.begin(), keys.end(), [&json](const char* key) { return json.contains(key); });
}

// The family file, checked whole: {"children":[{"id":1,"name":"Mia","picture":3}],"current":1,
// "effectsVolume":100,"format":1,"musicVolume":20}.
struct FamilyFile {
  std::vector<Child> children;
  // The id as the file has it, which may belong to no child; loadFamilyFile turns it into an
  // index.
  int currentId = 0;
  Volumes volumes;
};

// Expects an empty fault. The chain tests the keys first because operator[] on a const object must
// not be given an absent key; the later tests rely on that.
std::optional<FamilyFile> familyOf(const Json& json, std::string& fault) {
  const auto percent = [](const Json& value) {
    return value.is_number_integer() && value.get<int64_t>() >= 0 && value.get<int64_t>() <= 100;
  };
  if (!hasExactly(json, {"format", "current", "musicVolume", "effectsVolume", "children"})) {
    fault = "it is not an object of format, current, musicVolume, effectsVolume and children";
  } else if (json["format"] != kFormat) {
    fault = "it has the format " + json["format"].dump() + ", which this game does not know";
  } else if (!percent(json["musicVolume"]) || !percent(json["effectsVolume"])) {
    fault = "a volume is not a whole percent";
  } else if (!json["children"].is_array() || json["children"].empty() ||
             json["children"].size() > Family::kMostChildren) {
    fault = "it does not list one to four children";
  }
  if (!fault.empty()) return std::nullopt;
  FamilyFile family{.children = {},
                    .currentId = 0,
                    .volumes = {json["musicVolume"].get<int>(), json["effectsVolume"].get<int>()}};
  for (const Json& entry : json["children"]) {
    const bool valid = hasExactly(entry, {"id", "name", "picture"}) && entry["id"].is_number_integer() &&
                       entry["id"].get<int64_t>() >= 1 && entry["id"].get<int64_t>() <= kLargestId &&
                       isName(entry["name"]) && isPicture(entry["picture"]);
    // Ids must differ because the id names the progress file: two children with one id would share
    // their progress. The id is read only once the entry is known to be valid.
    const bool repeated =
        valid && std::any_of(family.children.begin(), family.children.end(),
                             [&entry](const Child& child) { return child.id == entry["id"].get<int>(); });
    if (!valid || repeated) {
      fault = "a child is not an id, a name and a picture of its own";
      return std::nullopt;
    }
    family.children.push_back({.id = entry["id"].get<int>(),
                               .name = entry["name"],
                               .picture = entry["picture"].get<int>(),
                               .progress = {}});
  }
  if (!json["current"].is_number_integer()) {
    fault = "current is not a child's id";
    return std::nullopt;
  }
  family.currentId = json["current"].get<int>();
  return family;
}

// The id in a progress file's name, "progress-12.json"; 0 for any other name.
int progressFileId(const std::string& name) {
  constexpr std::string_view kPrefix = "progress-";
  constexpr std::string_view kSuffix = ".json";
  if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return 0;
  // Prefix and suffix cannot overlap, as one ends in a dash and the other starts with a dot, so
  // the length does not go below zero. "progress-.json" leaves no digits and is refused next.
  const std::string digits = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
  // A leading zero is refused because the id must lead back to the same file: "progress-07.json"
  // would give 7, whose path is "progress-7.json". Seven digits also keep stoi within int.
  if (digits.empty() || digits.size() > 7 || digits[0] == '0' ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return 0;
  const int id = std::stoi(digits);
  return id <= kLargestId ? id : 0;
}

std::string tooLarge() {
  return "it is larger than " + std::to_string(Family::kMostFileBytes) + " bytes";
}

void warnDamaged(const std::string& path, const std::string& fault, const std::string& what) {
  std::string error;
  // Moved away first, so that the next save does not write over the damaged text. An empty result
  // means the move failed.
  const std::string aside = engine::moveSmallFileAside(path, "damaged", error);
  if (aside.empty())
    engine::warn("the file '" + path + "' is damaged (" + fault + "); " + what +
                 " start afresh, and it cannot be kept aside: " + error);
  else
    engine::warn("the file '" + path + "' is damaged (" + fault + "); " + what +
                 " start afresh, and it is kept as '" + aside + "'");
}

}  // namespace

Family& Family::instance() {
  static Family family;
  return family;
}

// Keeps printable ASCII only, drops leading spaces, cuts at kLongestName and then trims the end,
// so a cut just after a space leaves none. "  Mia " becomes "Mia". Cleaning a cleaned name changes
// nothing, which isName relies on.
std::string Family::cleanName(const std::string& name, int number) {
  std::string clean;
  for (char letter : name)
    if (letter >= ' ' && letter <= '~' && clean.size() < kLongestName && !(clean.empty() && letter == ' '))
      clean += letter;
  while (!clean.empty() && clean.back() == ' ') clean.pop_back();
  return clean.empty() ? "Child " + std::to_string(number) : clean;
}

// Leaves one fresh child rather than none, so that index 0 is valid whatever the loading does
// afterwards.
void Family::reset() {
  folder_.clear();
  unreadable_.clear();
  children_ = {freshChild(1, 1)};
  current_ = 0;
  volumes_ = {};
}

// An empty folder means a family held in memory only: nothing is read, and the save methods return
// at once. Otherwise the family file comes first, since it settles the ids whose progress files
// are then read.
void Family::open(const std::string& folder) {
  reset();
  folder_ = folder;
  if (folder_.empty()) return;
  loadFamilyFile();
  for (Child& child : children_) loadProgress(child);
}

void Family::loadFamilyFile() {
  const std::string path = familyPath();
  const engine::SmallFile file = engine::readSmallFile(path, kMostFileBytes);
  // Setting the fault here makes the parsing below be skipped, so a file that is too large takes
  // the same path as a damaged one.
  std::string fault = file.kind == engine::SmallFile::Kind::TooLarge ? tooLarge() : std::string();
  if (file.kind == engine::SmallFile::Kind::Missing) {
    takeInOrphans();
    return;
  }
  if (file.kind == engine::SmallFile::Kind::Unreadable) {
    // Remembering the path stops the save methods from replacing a file that may still be whole
    // but could not be read this time.
    unreadable_.insert(path);
    engine::warn("cannot read '" + path + "' (" + file.error +
                 "); the children start afresh, saved nothing over it");
    return;
  }
  const std::optional<Json> json = fault.empty() ? parseJson(file.text, fault) : std::nullopt;
  const std::optional<FamilyFile> family = json ? familyOf(*json, fault) : std::nullopt;
  if (!family) {
    warnDamaged(path, fault, "the children");
    takeInOrphans();
    return;
  }
  // Assigned only after the whole file has passed, so a refused file leaves the state that reset
  // made.
  children_ = family->children;
  volumes_ = family->volumes;
  const auto playing = std::find_if(children_.begin(), children_.end(),
                                    [&](const Child& child) { return child.id == family->currentId; });
  current_ = playing == children_.end() ? 0 : static_cast<int>(playing - children_.begin());
}

// Progress files that no family file names: a family file lost or damaged must not cost their progress.
void Family::takeInOrphans() {
  std::vector<int> ids;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty loop instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error))
    if (const int id = progressFileId(entry.path().filename().string())) ids.push_back(id);
  // Directory order is not defined. Sorted, the ids 12, 3 and 7 become Child 1 with id 3, Child 2
  // with id 7 and Child 3 with id 12. Beyond kMostChildren the higher ids are left out, and their
  // files stay untouched.
  std::sort(ids.begin(), ids.end());
  // Without any such file the fresh child from reset stays.
  if (ids.empty()) return;
  children_.clear();
  for (int id : ids)
    if (children_.size() < kMostChildren)
      children_.push_back(freshChild(id, static_cast<int>(children_.size()) + 1));
}

void Family::loadProgress(Child& child) {
  const std::string path = progressPath(child.id);
  const engine::SmallFile file = engine::readSmallFile(path, kMostFileBytes);
  // A child without a file simply has no progress yet, so there is no warning.
  if (file.kind == engine::SmallFile::Kind::Missing) return;
  if (file.kind == engine::SmallFile::Kind::Unreadable) {
    unreadable_.insert(path);
    engine::warn("cannot read '" + path + "' (" + file.error + "); " + child.name +
                 "'s progress starts afresh, saved nothing over it");
    return;
  }
  ReadProgress read =
      file.kind == engine::SmallFile::Kind::TooLarge ? ReadProgress{{}, tooLarge()} : fromText(file.text);
  if (read.fault.empty())
    child.progress = std::move(read.progress);
  else
    warnDamaged(path, read.fault, child.name + "'s progress will");
}

std::string Family::familyPath() const {
  return (std::filesystem::path(folder_) / kFamilyFile).string();
}

std::string Family::progressPath(int id) const {
  return (std::filesystem::path(folder_) / ("progress-" + std::to_string(id) + ".json")).string();
}

// One above the highest id in use, not the first gap: 1 and 3 give 4. The id of a removed child
// can come back if it was the highest, which is why remove deletes its progress file.
int Family::nextId() const {
  int highest = 0;
  for (const Child& child : children_) highest = std::max(highest, child.id);
  return highest + 1;
}

// Called after each change to the children, the choice or, when asked, the volumes. A failed write
// is only logged, and the state in memory stays as changed.
void Family::saveFamily() const {
  if (folder_.empty() || unreadable_.contains(familyPath())) return;
  Json children = Json::array();
  for (const Child& child : children_)
    children.push_back({{"id", child.id}, {"name", child.name}, {"picture", child.picture}});
  // The child playing is stored by id, not by index, and loading searches for that id.
  const Json json = {{"format", kFormat},
                     {"current", current().id},
                     {"musicVolume", volumes_.music},
                     {"effectsVolume", volumes_.effects},
                     {"children", children}};
  const std::string path = familyPath();
  std::string error;
  if (!engine::replaceSmallFile(path, canonicalText(json), error))
    engine::warn("cannot write '" + path + "': " + error);
}

void Family::saveProgress(const Child& child) const {
  if (folder_.empty() || unreadable_.contains(progressPath(child.id))) return;
  const std::string path = progressPath(child.id);
  std::string error;
  if (!engine::replaceSmallFile(path, toText(child.progress), error))
    engine::warn("cannot write '" + path + "': " + error);
}

bool Family::add(const std::string& name, int picture) {
  if (children_.size() >= kMostChildren) return false;
  const int number = static_cast<int>(children_.size()) + 1;
  Child child{.id = nextId(),
              .name = cleanName(name, number),
              .picture = std::clamp(picture, 1, kChildPictureCount),
              .progress = {}};
  // Saved before the family file names the child, and before the move below empties it. If the
  // game stops in between, the family file still lists the old children.
  saveProgress(child);
  children_.push_back(std::move(child));
  saveFamily();
  return true;
}

// A blank name falls back to the child's place: index 1 becomes "Child 2". An index outside the
// list changes nothing and saves nothing.
void Family::rename(int index, const std::string& name) {
  if (index < 0 || index >= static_cast<int>(children_.size())) return;
  children_[static_cast<size_t>(index)].name = cleanName(name, index + 1);
  saveFamily();
}

void Family::setPicture(int index, int picture) {
  if (index < 0 || index >= static_cast<int>(children_.size())) return;
  // Clamped, so the saved value passes isPicture on the next load: 0 becomes 1 and 12 becomes 8.
  children_[static_cast<size_t>(index)].picture = std::clamp(picture, 1, kChildPictureCount);
  saveFamily();
}

// The last child cannot be removed, which keeps the list from becoming empty.
bool Family::remove(int index) {
  if (children_.size() <= 1 || index < 0 || index >= static_cast<int>(children_.size())) return false;
  const int id = children_[static_cast<size_t>(index)].id;
  // Both ids are copied before the erase, which shifts the indices. With ids 1, 2, 3 and child 3
  // playing, removing index 0 moves current_ from 2 to 1; removing the child who plays makes it 0.
  const int playing = current().id;
  children_.erase(children_.begin() + index);
  const auto still = std::find_if(children_.begin(), children_.end(),
                                  [playing](const Child& child) { return child.id == playing; });
  current_ = still == children_.end() ? 0 : static_cast<int>(still - children_.begin());
  if (!folder_.empty()) engine::removeSmallFile(progressPath(id));
  saveFamily();
  return true;
}

void Family::choose(int index) {
  if (index < 0 || index >= static_cast<int>(children_.size())) return;
  current_ = index;
  saveFamily();
}

// Without write the volumes change in memory only, and reach the file with the next saveFamily,
// whatever causes it.
void Family::setVolumes(const Volumes& volumes, bool write) {
  volumes_ = {std::clamp(volumes.music, 0, 100), std::clamp(volumes.effects, 0, 100)};
  if (write) saveFamily();
}

// Ids, volumes and the current child are left out: importText numbers the children anew, starts
// with the first and keeps the volumes it has.
std::string Family::exportText() const {
  Json children = Json::array();
  for (const Child& child : children_)
    children.push_back(
        {{"name", child.name}, {"picture", child.picture}, {"progress", toJson(child.progress)}});
  return canonicalText({{"format", kFormat}, {"kind", kExportKind}, {"children", children}});
}

// All checks run on a separate list, so a refused text changes neither the family nor its files.
// The fault must come in empty, as fromJson takes an earlier text in it for a failure.
bool Family::importText(const std::string& text, std::string& fault) {
  const std::optional<Json> json = parseJson(text, fault);
  if (!json) return false;
  if (!hasExactly(*json, {"format", "kind", "children"}) || (*json)["kind"] != kExportKind) {
    fault = "it is not a progress export";
    return false;
  }
  if ((*json)["format"] != kFormat) {
    fault = "it has the format " + (*json)["format"].dump() + ", which this game does not know";
    return false;
  }
  const Json& list = (*json)["children"];
  if (!list.is_array() || list.empty() || list.size() > kMostChildren) {
    fault = "it does not hold one to four children";
    return false;
  }
  std::vector<Child> children;
  for (const Json& entry : list) {
    if (!hasExactly(entry, {"name", "picture", "progress"}) || !isName(entry["name"]) ||
        !isPicture(entry["picture"])) {
      fault = "a child is not a name, a picture and a progress";
      return false;
    }
    ChildProgress progress = fromJson(entry["progress"], fault);
    if (!fault.empty()) return false;
    children.push_back({.id = static_cast<int>(children.size()) + 1,
                        .name = entry["name"],
                        .picture = entry["picture"].get<int>(),
                        .progress = std::move(progress)});
  }
  // The new files first: until the family file names them, the old family stands.
  std::vector<int> stale;
  // New ids run from 1, so old files up to the new count are overwritten and only higher ones are
  // left over. With old ids 2, 5 and 7 and two imported children, 5 and 7 are stale. Collected
  // now, because the old list is replaced next.
  for (const Child& child : children_)
    if (child.id > static_cast<int>(children.size())) stale.push_back(child.id);
  children_ = std::move(children);
  current_ = 0;
  // The grown-up replaces everyone knowingly, whatever could not be read before.
  unreadable_.clear();
  // Works for all paths only because unreadable_ was emptied first; saveProgress skips any path
  // still listed there.
  for (const Child& child : children_) saveProgress(child);
  saveFamily();
  // Deleted last, once saveFamily has replaced the list that named them.
  if (!folder_.empty())
    for (int id : stale) engine::removeSmallFile(progressPath(id));
  return true;
}

}  // namespace progress
