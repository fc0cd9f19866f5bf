// The children and their progress files: each child's progress apart, export and import byte for byte, and
// damaged files kept aside with one warning and a fresh start.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/base/log.h"
#include "progress/family.h"
#include "progress/progress.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::SizeIs;

// Runs the family of children and their saved progress against real files in a folder made for
// each test. A test changes the family through the progress calls, then opens it again from the
// same folder, so the later checks see what the files hold and not what was left in memory. The
// damage tests write into that folder between two openings and compare the warnings, the child's
// progress and the copies set aside. Family is one shared instance and warnings gather in one
// shared list, so a count of warnings covers everything since the list was last taken.
std::string contents(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  // A file that cannot be opened reads as an empty string, just like an empty one.
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void write(const fs::path& path, const std::string& text) {
  // The unnamed stream lives only to the end of this statement, so the file is closed before the
  // family is opened again.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::vector<fs::path> damagedCopies(const fs::path& folder) {
  std::vector<fs::path> copies;
  // A directory listing has no set order, so callers take the first copy only after asserting that
  // there is exactly one.
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().find(".damaged-") != std::string::npos)
      copies.push_back(entry.path());
  return copies;
}

class ProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps runs side by side apart, the test's name the tests of one run.
    folder_ = fs::path(::testing::TempDir()) / ("plumvale_progress_" + std::to_string(::getpid())) /
              (std::string(test->test_suite_name()) + "_" + test->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // Empties the list, so that warnings from before this test are not counted in it.
    engine::takeWarnings();
    progress::openFamily(folder_.string());
  }

  void TearDown() override {
    progress::Family::instance().reset();
    // Takes away the folder of the whole process, not just this test's; the next SetUp creates
    // both levels again.
    fs::remove_all(folder_.parent_path());
  }

  static progress::Family& family() { return progress::Family::instance(); }

  // The family read again from its files, as the next launch finds it.
  void reopen() { progress::openFamily(folder_.string()); }

  // Two children with progress of their own, the second one playing.
  void twoChildrenWithProgress() {
    // A new family already has a child at index 0. Adding Leo puts him at index 1 but leaves the
    // first child playing, so the records before chooseChild go to Mia and those after it to Leo.
    family().rename(0, "Mia");
    ASSERT_TRUE(family().add("Leo", 4));
    progress::recordTrace(progress::capitalItem(1), 2, 1);
    progress::recordWriting(progress::capitalItem(1), 3);
    progress::recordGame("train:letters");
    progress::chooseChild(1);
    progress::recordTrace(progress::numberItem(12), 0, 0);
    progress::recordGame("spelling:cat");
  }

  fs::path folder_;
};

TEST_F(ProgressTest, EachChildKeepsItsOwnProgressAcrossLaunches) {
  twoChildrenWithProgress();
  reopen();
  ASSERT_THAT(family().children(), SizeIs(2));
  EXPECT_EQ(family().currentIndex(), 1) << "the child who played last plays on";
  // tileStars is not the stars field: one trace gives 1 and a writing from memory gives 2, though
  // that item holds stars = 3.
  EXPECT_EQ(progress::tileStars(progress::numberItem(12)), 1);
  EXPECT_EQ(progress::tileStars(progress::capitalItem(1)), 0) << "Mia's letter is not Leo's";
  progress::chooseChild(0);
  EXPECT_EQ(family().current().name, "Mia");
  EXPECT_EQ(progress::tileStars(progress::capitalItem(1)), 2) << "written from memory";
  EXPECT_EQ(progress::tileStars(progress::numberItem(12)), 0);
  const progress::ItemProgress& a = family().current().progress.items.at("capital:A");
  // The trace brought the 2 misses and 1 help, the writing the 3 stars; each call also raised its
  // own count, traced or writings, from 0 to 1.
  EXPECT_EQ(a, (progress::ItemProgress{.traced = 1, .misses = 2, .helps = 1, .writings = 1, .stars = 3}));
  EXPECT_EQ(family().current().progress.games.at("train:letters"), 1);
  EXPECT_THAT(engine::takeWarnings(), SizeIs(0));
}

TEST_F(ProgressTest, ChildrenAreAddedRenamedAndRemoved) {
  // With the child a new family starts with, these three make four, at index 1, 2 and 3.
  for (const char* name : {"Leo", "Ada", "Sam"}) EXPECT_TRUE(family().add(name, 2));
  EXPECT_FALSE(family().add("Fifth", 1)) << "four at most";
  // The outer spaces have to go before the cut: "Ada Lovelace" is 3 + 1 + 8 = 12 characters, and
  // cutting first would spend two of them on the leading spaces.
  family().rename(2, "  Ada Lovelace the Great  ");
  EXPECT_EQ(family().children()[2].name, "Ada Lovelace") << "trimmed to twelve letters";
  family().rename(3, "");
  EXPECT_EQ(family().children()[3].name, "Child 4") << "never nameless";
  progress::chooseChild(2);
  progress::recordGame("words:animal");
  // Files go by id, not by index, and the id is read now because Ada has left the family by the
  // time her file is looked for again.
  const int adaId = family().current().id;
  EXPECT_TRUE(fs::exists(folder_ / ("progress-" + std::to_string(adaId) + ".json")));

  // The list becomes Leo, Ada, Child 4: Ada moves from index 2 to 1, and the current index has to
  // move with her.
  ASSERT_TRUE(family().remove(0));
  EXPECT_EQ(family().current().name, "Ada Lovelace") << "removing another child keeps the one playing";
  ASSERT_TRUE(family().remove(1));
  EXPECT_FALSE(fs::exists(folder_ / ("progress-" + std::to_string(adaId) + ".json")));
  EXPECT_EQ(family().currentIndex(), 0);
  ASSERT_TRUE(family().remove(0));
  EXPECT_FALSE(family().remove(0)) << "the last child stays";
  reopen();
  ASSERT_THAT(family().children(), SizeIs(1));
  // The child is now first and still Child 4, so the name is kept and not made again from the
  // position.
  EXPECT_EQ(family().current().name, "Child 4");
}

TEST_F(ProgressTest, ChoosingAChildSetsItsSettings) {
  ASSERT_TRUE(family().add("Leo", 4));
  progress::chooseChild(1);
  // Changes only Leo's stored settings. The globals are checked after going to the other child and
  // back, because choosing a child is what must set them, off as well as on.
  family().updateCurrent([](progress::ChildProgress& progress) {
    progress.settings.leftHanded = true;
    progress.settings.writeFromMemory = true;
  });
  progress::chooseChild(0);
  EXPECT_FALSE(leftHanded);
  EXPECT_FALSE(writeFromMemory);
  progress::chooseChild(1);
  EXPECT_TRUE(leftHanded);
  EXPECT_TRUE(writeFromMemory);
}

TEST_F(ProgressTest, AnExportImportsBackByteForByte) {
  twoChildrenWithProgress();
  const std::string exported = family().exportText();
  // One child gone and one game more, so the import has to replace the family and not merge into
  // it.
  ASSERT_TRUE(family().remove(0));
  progress::recordGame("train:numbers");
  std::string fault;
  ASSERT_TRUE(family().importText(exported, fault)) << fault;
  EXPECT_EQ(family().exportText(), exported);
  reopen();
  EXPECT_EQ(family().exportText(), exported) << "and the files hold it";
  EXPECT_TRUE(damagedCopies(folder_).empty());
}

TEST_F(ProgressTest, AFileThatIsNotAnExportChangesNothing) {
  twoChildrenWithProgress();
  const std::string before = family().exportText();
  const std::string cases[] = {
      "",
      "{}",
      before.substr(0, before.size() / 2),
      R"({"children":[],"format":1,"kind":"plumvale progress"})",
      R"({"children":[{"name":"Mia","picture":1,"progress":{}}],"format":1,"kind":"plumvale progress"})",
      R"({"children":[],"format":2,"kind":"plumvale progress"})",
  };
  for (const std::string& text : cases) {
    std::string fault;
    EXPECT_FALSE(family().importText(text, fault)) << text;
    EXPECT_FALSE(fault.empty()) << text;
    // A text refused halfway must leave no part of itself behind, so the whole family is compared
    // after each case.
    EXPECT_EQ(family().exportText(), before) << text;
  }
}

// A real progress file cut at every byte: each cut is damaged (but the one that only drops the final
// newline), gives one warning, starts the child afresh and keeps the cut file.
TEST_F(ProgressTest, ATruncatedProgressFileIsKeptAsideAndTheChildStartsAfresh) {
  twoChildrenWithProgress();
  const fs::path file = folder_ / ("progress-" + std::to_string(family().current().id) + ".json");
  const std::string whole = contents(file);
  // Guards the loop: with a missing or nearly empty file there would be few cuts or none, and the
  // test would pass without trying anything.
  ASSERT_GT(whole.size(), 100u);
  // Adding 1 on the left keeps the unsigned size from wrapping below zero. Of a file of 200 bytes
  // the sizes 0 to 198 are tried; 199 would drop only the newline.
  for (size_t size = 0; size + 1 < whole.size(); ++size) {
    write(file, whole.substr(0, size));
    engine::takeWarnings();
    reopen();
    ASSERT_THAT(engine::takeWarnings(), SizeIs(1)) << "cut at " << size;
    EXPECT_EQ(family().current().progress, progress::ChildProgress{}) << "cut at " << size;
    EXPECT_EQ(family().current().name, "Leo") << "the name lives in the family file";
    const std::vector<fs::path> copies = damagedCopies(folder_);
    ASSERT_THAT(copies, SizeIs(1)) << "cut at " << size;
    EXPECT_EQ(contents(copies[0]), whole.substr(0, size));
    // Left in place, this copy would make two at the next cut, and the check for exactly one would
    // fail.
    fs::remove(copies[0]);
  }
}

TEST_F(ProgressTest, DamagedFilesAreKeptAsideWithOneWarning) {
  struct Case {
    const char* text;
    const char* fault;
  };
  // From the fifth case on, each text is a whole file with a single thing wrong, so the warning
  // has to name that very thing. A key given twice is among them because many JSON parsers quietly
  // keep just one of the two.
  const Case cases[] = {
      {"not json", "syntax error"},
      {"[]", "not an object"},
      {"\xEF\xBB\xBF{}", "byte-order mark"},
      {R"({"days":{},"format":2,"games":{},"items":{},"settings":{}})", "format 2"},
      {R"({"days":{},"format":1,"games":{},"items":{},"settings":{"dailyLimitMinutes":0,"leftHanded":false,"writeFromMemory":false},"x":1})",
       "unknown field"},
      {R"({"days":{},"format":1,"games":{"train:letters":-1},"items":{},"settings":{"dailyLimitMinutes":0,"leftHanded":false,"writeFromMemory":false}})",
       "whole number"},
      {R"({"days":{"monday":5},"format":1,"games":{},"items":{},"settings":{"dailyLimitMinutes":0,"leftHanded":false,"writeFromMemory":false}})",
       "not a date"},
      {R"({"days":{},"format":1,"games":{},"items":{"capital:A":{"helps":0,"misses":0,"stars":4,"traced":1,"writings":1}},"settings":{"dailyLimitMinutes":0,"leftHanded":false,"writeFromMemory":false}})",
       "0 to 3"},
      {R"({"days":{},"format":1,"games":{},"games":{},"items":{},"settings":{"dailyLimitMinutes":0,"leftHanded":false,"writeFromMemory":false}})",
       "twice"},
      {R"({"days":{},"format":1,"games":{},"items":{},"settings":{"dailyLimitMinutes":0,"leftHanded":1,"writeFromMemory":false}})",
       "true or false"},
  };
  // The one child of a new family has id 1, so this is the file the opening reads.
  const fs::path file = folder_ / "progress-1.json";
  for (const Case& damaged : cases) {
    write(file, damaged.text);
    engine::takeWarnings();
    reopen();
    const std::vector<std::string> warnings = engine::takeWarnings();
    ASSERT_THAT(warnings, SizeIs(1)) << damaged.text;
    EXPECT_THAT(warnings[0], HasSubstr(damaged.fault));
    EXPECT_EQ(family().current().progress, progress::ChildProgress{});
    const std::vector<fs::path> copies = damagedCopies(folder_);
    ASSERT_THAT(copies, SizeIs(1)) << damaged.text;
    EXPECT_THAT(warnings[0], HasSubstr(copies[0].string()));
    EXPECT_EQ(contents(copies[0]), damaged.text);
    fs::remove(copies[0]);
  }
}

// What stands in a progress file's place and is no file to read is neither waited on nor read without
// bound: a FIFO and a link to an endless device are left as they are and nothing is saved over them; a
// file far too large is damaged and kept aside. Each gives one warning, and the child plays afresh.
TEST_F(ProgressTest, SpecialFilesInAProgressFilesPlaceNeitherHangNorExhaust) {
  struct Case {
    const char* name;
    void (*plant)(const fs::path& file);
    const char* fault;
    bool keptAside;
  };
  const Case cases[] = {
      {"a FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); },
       "not a regular file", false},
      {"a link to an endless device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
       "not a regular file", false},
      {"a file too large",
       [](const fs::path& file) {
         // The braces make it two bytes more than the limit. The text parses as an empty object,
         // so the warning has to come from the size and not from the syntax.
         write(file, "{" + std::string(progress::Family::kMostFileBytes, ' ') + "}");
       },
       "larger than", true},
  };
  const fs::path file = folder_ / "progress-1.json";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // mkfifo and create_symlink fail on a name in use, so the last case's entry goes first; of a
    // link, this removes the link and not the device.
    fs::remove(file);
    c.plant(file);
    // symlink_status looks at the entry itself, where status would follow the link and report the
    // device behind it.
    const auto planted = fs::symlink_status(file).type();
    engine::takeWarnings();
    reopen();
    const std::vector<std::string> warnings = engine::takeWarnings();
    ASSERT_THAT(warnings, SizeIs(1));
    EXPECT_THAT(warnings[0], HasSubstr(c.fault));
    EXPECT_EQ(family().current().progress, progress::ChildProgress{});
    // Makes the family save. Opening a FIFO for writing waits until someone reads it, so a save
    // that did not look first would hang here.
    progress::recordTrace(progress::capitalItem(1), 0, 0);
    if (c.keptAside) {
      ASSERT_THAT(damagedCopies(folder_), SizeIs(1));
      fs::remove(damagedCopies(folder_)[0]);
      // The damaged file has left this name, so a regular file here is the one just saved.
      EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::regular) << "the new progress is saved";
    } else {
      EXPECT_THAT(damagedCopies(folder_), SizeIs(0));
      EXPECT_EQ(fs::symlink_status(file).type(), planted) << "nothing is saved over it";
    }
  }
}

TEST_F(ProgressTest, ADamagedFamilyFileTakesTheProgressFilesBackIn) {
  twoChildrenWithProgress();
  // Only the family file is spoilt; the children have to be found again from their progress files,
  // which are still whole.
  write(folder_ / progress::Family::kFamilyFile, R"({"format":7})");
  reopen();
  ASSERT_THAT(engine::takeWarnings(), SizeIs(1));
  ASSERT_THAT(family().children(), SizeIs(2));
  EXPECT_EQ(family().children()[1].name, "Child 2") << "names were in the damaged file";
  // Chosen outright, so the check does not depend on who plays after the recovery.
  progress::chooseChild(1);
  EXPECT_EQ(progress::tileStars(progress::numberItem(12)), 1) << "but the progress was not";
  EXPECT_THAT(damagedCopies(folder_), SizeIs(1));
}

}  // namespace
