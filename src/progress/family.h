// The children who play on this device, the one playing now, and the files they are kept in.
//
// Up to four children, each with a name, a picture (1-based, of childPicture) and a progress of its own.
// There is always at least one: a family that never opens the grown-ups' corner plays as its first child.
// The folder holds family.json (the children's names and pictures, who plays now, the two volumes) and one
// progress-ID.json per child. Every change is written at once. A file that is damaged, or of a format this
// game does not know, is moved aside with one warning and that part starts afresh; progress files left
// without a family file are taken in as children again rather than overwritten; one that cannot be read at
// all is left as it is, that part played afresh and not saved this run. Without a folder the
// family lives in memory only.
//   auto& family = progress::Family::instance();
//   family.open(dataFolder);
//   family.add("Mia", 3);
//   family.choose(1);
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "progress/child_progress.h"

namespace progress {

struct Child {
  int id = 1;  // names the progress file; never reused while the family knows the child
  std::string name;
  int picture = 1;
  ChildProgress progress;
};

// Volumes in percent: the music's while the menu's music switch is on, the effects' while sound is on.
struct Volumes {
  int music = 20;
  int effects = 100;

  bool operator==(const Volumes&) const = default;
};

class Family final {
 public:
  static constexpr int kMostChildren = 4;
  static constexpr size_t kLongestName = 12;
  static constexpr const char* kFamilyFile = "family.json";
  // A child's progress grows by a day's line each day played, a few kilobytes a year; a file far beyond
  // that is damaged, and is refused before it is read. An export holds at most four of them.
  static constexpr size_t kMostFileBytes = 1024 * 1024;
  static constexpr size_t kMostExportBytes = (kMostChildren + 1) * kMostFileBytes;

  static Family& instance();

  // One fresh child, in memory, until opened.
  Family() { reset(); }

  // Reads the family kept in `folder`; an empty folder keeps it in memory only.
  void open(const std::string& folder);
  // One fresh child and the default volumes, in memory only: how every test starts.
  void reset();

  const std::vector<Child>& children() const { return children_; }
  int currentIndex() const { return current_; }
  const Child& current() const { return children_[static_cast<size_t>(current_)]; }
  const Volumes& volumes() const { return volumes_; }
  // Where the family's files are; empty in memory.
  const std::string& folder() const { return folder_; }

  // Changes a child's progress or settings and writes its progress file.
  template <class Change>
  void update(int index, Change change) {
    if (index < 0 || index >= static_cast<int>(children_.size())) return;
    change(children_[static_cast<size_t>(index)].progress);
    saveProgress(children_[static_cast<size_t>(index)]);
  }
  template <class Change>
  void updateCurrent(Change change) {
    update(current_, change);
  }
  // False when four children are there already. The new child does not start playing.
  bool add(const std::string& name, int picture);
  void rename(int index, const std::string& name);
  void setPicture(int index, int picture);
  // False for the last child left. Its progress file goes with it.
  bool remove(int index);
  void choose(int index);
  // Written to the family file unless `write` is false (while a slider is still moving).
  void setVolumes(const Volumes& volumes, bool write = true);

  // Every child's name, picture and progress in one text; importing it gives the same family again, and
  // exporting that the same bytes.
  std::string exportText() const;
  // Replaces the family by an exported one; false, with `fault` set and nothing changed, when the text is
  // not one.
  bool importText(const std::string& text, std::string& fault);

  // A name as the family keeps it: printable ASCII, at most kLongestName letters, never empty.
  static std::string cleanName(const std::string& name, int number);

 private:
  void loadFamilyFile();
  void loadProgress(Child& child);
  void takeInOrphans();
  void saveFamily() const;
  void saveProgress(const Child& child) const;
  std::string familyPath() const;
  std::string progressPath(int id) const;
  int nextId() const;

  std::string folder_;
  // Files that are there but could not be read (no permission, not a regular file): what they hold may be
  // a child's, so this run writes nothing over them.
  std::set<std::string> unreadable_;
  std::vector<Child> children_;
  int current_ = 0;
  Volumes volumes_;
};

}  // namespace progress
