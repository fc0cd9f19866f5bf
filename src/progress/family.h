// The children who play on this device, the one playing now, and the files they are kept in.
//
// Up to four children, each with a name, a picture (1-based, of kChildPictures) and a progress of its own.
// There is always at least one: a family that never opens the grown-ups' corner plays as its first child.
// The folder holds family.json (the children's names and pictures, who plays now, the two volumes) and one
// progress-ID.json per child. Every change is written at once. A file that is damaged, or of a format this
// game does not know, is moved aside with one warning and that part starts afresh; progress files left
// without a family file are taken in as children again rather than overwritten. Without a folder the
// family lives in memory only.
//   auto& family = progress::Family::instance();
//   family.open(dataFolder);
//   family.add("Mia", 3);
//   family.choose(1);
#pragma once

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

  // Changes the child playing now and writes its progress file.
  template <class Change>
  void updateCurrent(Change change) {
    change(children_[static_cast<size_t>(current_)].progress);
    saveProgress(children_[static_cast<size_t>(current_)]);
  }
  // False when four children are there already. The new child does not start playing.
  bool add(const std::string& name, int picture);
  void rename(int index, const std::string& name);
  void setPicture(int index, int picture);
  // False for the last child left. Its progress file goes with it.
  bool remove(int index);
  void choose(int index);
  void setVolumes(const Volumes& volumes);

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
  std::string progressPath(int id) const;
  int nextId() const;

  std::string folder_;
  std::vector<Child> children_;
  int current_ = 0;
  Volumes volumes_;
};

}  // namespace progress
