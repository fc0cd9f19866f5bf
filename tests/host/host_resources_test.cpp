// Where the host looks for the resources, and the folders it refuses: none found, not there, incomplete.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/resources.h"

namespace {

namespace fs = std::filesystem;

// A scratch folder standing for a machine: a program folder and the resource folders around it.
class HostResources : public testing::Test {
 protected:
  // mkdtemp replaces the six X's inside the string it is given, so the pattern must be a writable
  // std::string and root_ can be set after the call. If it fails, the assertion keeps the test
  // body from running.
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "plumvale-resources-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
  }
  // remove_all deletes symbolic links without following them, so the generated resources they
  // point to survive.
  void TearDown() override { fs::remove_all(root_); }

  // A folder of links to every file of the generated resources except `left_out`.
  std::string resourcesAt(const std::string& place, const std::string& leftOut = "") {
    // Parent folders are created as well, so a test can ask for "usr/share/plumvale" in an empty
    // root.
    const fs::path folder = root_ / place;
    fs::create_directories(folder);
    // Links cost no copying. With the default leftOut no file name matches, so the folder is
    // complete.
    for (const fs::directory_entry& file : fs::directory_iterator(PLUMVALE_RESOURCES))
      if (file.path().filename() != leftOut) fs::create_symlink(file.path(), folder / file.path().filename());
    return folder.string();
  }
  // Builds the name without creating anything, which lets a test name a folder that must not
  // exist.
  std::string path(const std::string& place) const { return (root_ / place).string(); }

  fs::path root_;
};

// A pure calculation on the path: nothing has to exist. The parent of /opt/plumvale/games is
// /opt/plumvale, and share/plumvale goes under that. The order is the order of search.
TEST(HostResourceDirs, BesideTheProgramThenShareFromItsParent) {
  EXPECT_EQ(host::defaultResourceDirs("/opt/plumvale/games"),
            (std::vector<std::string>{"/opt/plumvale/games/resources", "/opt/plumvale/share/plumvale"}));
}

// Folders are added from the lowest priority to the highest, and the earlier ones stay in place.
// Each new result therefore shows that the added folder wins over those already there.
TEST_F(HostResources, TheFirstFolderThatExistsIsTaken) {
  const std::string installed = resourcesAt("usr/share/plumvale");
  fs::create_directories(path("usr/games"));
  // An empty first argument means that no folder was given, so the search begins at the program's
  // folder.
  EXPECT_EQ(host::findResources("", path("usr/games")).folder, installed) << "an installation";

  const std::string beside = resourcesAt("usr/games/resources");
  const host::ResourceLookup found = host::findResources("", path("usr/games"));
  EXPECT_EQ(found.folder, beside) << "a build tree comes first";
  EXPECT_EQ(found.error, "");

  const std::string given = resourcesAt("elsewhere");
  EXPECT_EQ(host::findResources(given, path("usr/games")).folder, given) << "--resources wins";
}

// Compares whole messages, since they have to tell the user which folder was tried and what to
// supply.
TEST_F(HostResources, RefusalsNameThePlacesAndTheFirstMissingFile) {
  // The program's folder exists but has no resources near it, so the first case cannot find any by
  // accident.
  fs::create_directories(path("bin"));
  fs::create_directories(path("empty"));
  const std::string noShader = resourcesAt("no-shader", "SolidColorShader.fsh");
  const std::string noFont = resourcesAt("no-font", "aachenb.ttf");
  struct Case {
    std::string given;
    std::string error;
  };
  // The empty folder lacks every file, yet one is named: the first in the order of the check. The
  // next two folders lack a single file each, so that file must be the one reported.
  const Case cases[] = {
      {"", "no resources folder: looked in " + path("bin/resources") + " and " + path("share/plumvale") +
               " (give one with --resources DIR)"},
      {path("nowhere"), "the resources folder " + path("nowhere") + " does not exist"},
      {path("empty"), "the resources folder " + path("empty") + " is incomplete: btn_play.png is missing"},
      {noShader, "the resources folder " + noShader + " is incomplete: SolidColorShader.fsh is missing"},
      {noFont, "the resources folder " + noFont + " is incomplete: aachenb.ttf is missing"},
  };
  for (const Case& c : cases) {
    const host::ResourceLookup found = host::findResources(c.given, path("bin"));
    EXPECT_EQ(found.error, c.error);
    // A refusal leaves the folder empty, so a caller cannot go on with an incomplete one.
    EXPECT_EQ(found.folder, "") << c.given;
  }
}

// Leaves out one optional file at a time, so a file that became essential by mistake would be
// named in the failure. Each gets its own folder, such as "no-bg.jpg".
TEST_F(HostResources, AFolderLackingOnlyWhatTheGameCanDoWithoutIsTaken) {
  for (const char* file :
       {"splash_bg.jpg", "bg.jpg", "title.png", "tree_left.png", "font.fnt", "font_0.png"}) {
    const std::string folder = resourcesAt(std::string("no-") + file, file);
    EXPECT_EQ(host::findResources(folder, path("bin")).folder, folder) << file;
  }
}

// An empty answer means that nothing is missing. The tests above depend on this, because their
// folders are made of links to the generated one.
TEST_F(HostResources, TheGeneratedFolderHasEveryEssentialFile) {
  EXPECT_EQ(host::firstMissingEssential(PLUMVALE_RESOURCES), "");
}

}  // namespace
