// The game installed into a scratch prefix and packaged as .debs: where every file lands, the desktop
// files pass their validators, lintian finds no error, and the installed game runs to the main menu.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "e2e/plumvale_process.h"

namespace {

namespace fs = std::filesystem;

using nlohmann::json;

// The desktop entry, the metainfo and the icons all carry this id as their file name, so the paths
// below are built from it.
constexpr const char* kAppId = "org.plumvale.Plumvale";

struct Outcome {
  int status;          // -1 after a signal
  std::string output;  // standard output and standard error together
};

// Runs a shell command to its end. The two output streams are joined, so a failed check can print
// what the tool said wherever it said it.
Outcome run(const std::string& command) {
  std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  // A command that could not be started looks like one ended by a signal, with the reason in place
  // of its output.
  if (!pipe) return {-1, "cannot run " + command};
  std::string output;
  char chunk[4096];
  while (const size_t got = std::fread(chunk, 1, sizeof chunk, pipe)) output.append(chunk, got);
  // pclose waits for the command and returns its wait status, so it comes after the pipe has been
  // read to the end.
  const int status = pclose(pipe);
  // The wait status packs the exit code with other bits. WEXITSTATUS has a meaning only if the
  // command exited by itself.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// A file that cannot be opened reads as an empty text, so the searches made on the result fail.
std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file under `root`, relative to it.
std::set<std::string> filesUnder(const fs::path& root) {
  std::set<std::string> files;
  // Folders themselves are left out, so an empty one goes unnoticed.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
    if (!entry.is_directory()) files.insert(fs::relative(entry.path(), root).string());
  return files;
}

// Width and height from a PNG's header.
std::pair<int, int> pngSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // Eight bytes of signature, then the length and type of the first chunk, put the width at byte
  // 16 and the height at 20. The zeros make a missing file measure 0 by 0, which matches no
  // expected size.
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  // PNG numbers are big-endian: the bytes 0, 0, 2, 0 give 2 << 8 = 512.
  auto word = [&](int at) {
    return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
  };
  return {word(16), word(20)};
}

// The tree under a prefix (the scratch install, or usr/ of the unpacked .debs): the program, its resources
// and the desktop's files, and nothing else.
void expectLayout(const fs::path& prefix) {
  // Collects the full list first and compares it once at the end. A file added to the installation
  // must be added here as well.
  std::set<std::string> expected = {
      "games/plumvale",
      "share/applications/" + std::string(kAppId) + ".desktop",
      "share/metainfo/" + std::string(kAppId) + ".metainfo.xml",
      "share/man/man6/plumvale.6.gz",
      "share/doc/plumvale/copyright",
      "share/doc/plumvale/changelog.gz",
      "share/doc/plumvale-data/copyright",
      "share/doc/plumvale-data/changelog.gz",
  };
  // The scalable icon is expected just when the build defines that it has one.
  if (PLUMVALE_ICON_SVG) expected.insert("share/icons/hicolor/scalable/apps/" + std::string(kAppId) + ".svg");
  // An icon's folder promises its size, so the picture is measured too: the file in 64x64 must be
  // 64 by 64.
  for (const int size : {64, 128, 256, 512}) {
    const std::string icon = "share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) +
                             "/apps/" + kAppId + ".png";
    expected.insert(icon);
    EXPECT_EQ(pngSize(prefix / icon), std::pair(size, size)) << icon;
  }
  // The expected resources are read from the generated folder, so this part of the list follows it
  // without being edited.
  for (const std::string& resource : filesUnder(PLUMVALE_RESOURCES))
    expected.insert("share/plumvale/" + resource);
  // Equality of the sets fails on a missing file and on an extra one.
  EXPECT_EQ(filesUnder(prefix), expected);
  // Users other than the owner must be able to start the game.
  EXPECT_NE(fs::status(prefix / "games/plumvale").permissions() & fs::perms::others_exec, fs::perms::none);
}

// Plays the installed program through its command protocol, so both the scratch prefix and the
// unpacked packages get the same check.
void expectMainMenuWithoutAWarning(const fs::path& program) {
  e2e::PlumvaleProcess game({}, "", program.string());
  // Frames are stepped, not waited for, and 400 must be enough to reach the main menu.
  EXPECT_EQ(game.command("step 400")["ok"], true);
  const json events = game.command("events")["events"];
  // Looks through all the scene events, since other scenes may come before the menu.
  EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const json& event) {
    return event["type"] == "scene" && event["class"] == "MainScreen";
  })) << events.dump();
  // Quitting comes before the error output is read, so complaints made while closing down count as
  // well.
  EXPECT_EQ(game.quit(), 0);
  EXPECT_EQ(game.errorOutput(), "");
}

// The package build's two .debs: "plumvale" (the program) and "plumvale-data" (its resources).
struct Packages {
  fs::path game, data;
  // The two paths separated by a space, ready to be put on a command line.
  std::string both() const { return game.string() + " " + data.string(); }
};

// Finds the packages by name because the version and architecture are part of the file name.
Packages thePackages() {
  Packages packages;
  for (const fs::directory_entry& entry : fs::directory_iterator(PLUMVALE_TEST_PACKAGES)) {
    const std::string name = entry.path().filename().string();
    // The underscore ends the package name, so "plumvale-data_..." does not match here and is left
    // for the next line.
    if (name.starts_with("plumvale_") && name.ends_with(".deb")) packages.game = entry.path();
    if (name.starts_with("plumvale-data_") && name.ends_with(".deb")) packages.data = entry.path();
  }
  // An EXPECT because ASSERT cannot be used in a function that returns a value. The caller goes on
  // with an empty path, and its own commands then fail.
  EXPECT_FALSE(packages.game.empty() || packages.data.empty()) << "both .debs in " << PLUMVALE_TEST_PACKAGES;
  return packages;
}

TEST(Installed, EveryFileLandsInItsPlace) {
  expectLayout(PLUMVALE_TEST_PREFIX);
}

// The output is searched besides checking the exit status, because desktop-file-validate can print
// a warning and still exit with 0.
TEST(Installed, TheDesktopEntryAndTheMetainfoPassTheirValidators) {
  const fs::path prefix = PLUMVALE_TEST_PREFIX;
  const fs::path entry = prefix / "share/applications" / (std::string(kAppId) + ".desktop");
  const Outcome validated = run("desktop-file-validate " + entry.string());
  EXPECT_EQ(validated.status, 0) << validated.output;
  EXPECT_EQ(validated.output.find("error:"), std::string::npos) << validated.output;
  EXPECT_EQ(validated.output.find("warning:"), std::string::npos) << validated.output;
  // The newlines on both sides make this match the whole line, so further arguments after the
  // program would fail it.
  EXPECT_NE(readFile(entry).find("\nExec=" + (prefix / "games/plumvale").string() + "\n"), std::string::npos)
      << "the menu starts the installed program by its path";
  // --no-net keeps the validator from looking up the links, so the result does not depend on a
  // connection.
  const Outcome metainfo =
      run("appstreamcli validate --no-net " +
          (prefix / "share/metainfo" / (std::string(kAppId) + ".metainfo.xml")).string());
  EXPECT_EQ(metainfo.status, 0) << metainfo.output;
}

TEST(Installed, TheProgramFindsItsResourcesAndReachesTheMainMenu) {
  expectMainMenuWithoutAWarning(fs::path(PLUMVALE_TEST_PREFIX) / "games/plumvale");
}

// Reads the control data from the built packages, so it checks what the package tools made of the
// build's settings.
TEST(Package, TheControlFieldsNameTheGameItsSectionAndItsLibraries) {
  const Packages packages = thePackages();
  struct Case {
    fs::path deb;
    std::vector<std::string> fields;  // each a line of the control file or a part of one
  };
  // The architecture is the one of the machine running the test, and dpkg's own newline completes
  // that line. The exact "=" ties the program to resources of its own version. The resources hold
  // no machine code, so their package is for "all".
  const Case cases[] = {
      {packages.game,
       {"Package: plumvale\n", "Architecture: " + run("dpkg --print-architecture").output,
        "Depends: plumvale-data (= " PLUMVALE_VERSION ")", "libsdl2-2.0-0", "libgles2"}},
      {packages.data, {"Package: plumvale-data\n", "Architecture: all\n"}},
  };
  for (const Case& c : cases) {
    // Without field names dpkg-deb prints the whole control file, so one call serves all the
    // searches.
    const Outcome control = run("dpkg-deb --field " + c.deb.string());
    ASSERT_EQ(control.status, 0) << control.output;
    std::vector<std::string> expected = c.fields;
    // Version and section are compared in full. The last three stop after the colon: the field
    // must exist, whatever it says.
    for (const char* common : {"Version: " PLUMVALE_VERSION "\n", "Section: games\n",
                               "Maintainer: ", "Description: ", "Homepage: "})
      expected.push_back(common);
    for (const std::string& field : expected)
      EXPECT_NE(control.output.find(field), std::string::npos) << field << " in\n" << control.output;
  }
}

// dpkg-deb -x unpacks the files without installing them, so no package database or root rights are
// involved.
TEST(Package, UnpackedAnywhereTheGameReachesTheMainMenu) {
  const Packages packages = thePackages();
  e2e::TempDir root;
  // Both go into one root, because the program looks for its resources in the share folder beside
  // its own.
  for (const fs::path& deb : {packages.game, packages.data}) {
    const Outcome unpacked = run("dpkg-deb -x " + deb.string() + " " + root.path());
    ASSERT_EQ(unpacked.status, 0) << unpacked.output;
  }
  expectLayout(fs::path(root.path()) / "usr");
  // The menu entry names the final place under /usr, although the files now lie in a scratch
  // folder. The game is therefore started below by its real path.
  EXPECT_NE(readFile(fs::path(root.path()) / "usr/share/applications" / (std::string(kAppId) + ".desktop"))
                .find("\nExec=/usr/games/plumvale\n"),
            std::string::npos);
  expectMainMenuWithoutAWarning(fs::path(root.path()) / "usr/games/plumvale");
}

// Both packages are handed over together. Lintian's warnings do not fail the test.
TEST(Package, LintianFindsNoError) {
  const Outcome lintian = run("lintian --fail-on error --tag-display-limit 0 " + thePackages().both());
  EXPECT_EQ(lintian.status, 0) << lintian.output;
  // Printed on success too, so that the warnings can be read in the test's log.
  std::cout << lintian.output;
}

}  // namespace
