// The persistent store: round trips, defaults, damaged files, events, and the promise to survive a crash.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/event_log.h"
#include "engine/base/log.h"
#include "engine/base/store.h"

namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Exercises engine::Store, which keeps booleans and integers in memory and saves them as one JSON
// file in a folder. A test typically plants a file or fills a store, calls open or flush, and
// checks the result, the values, the warnings and what is left on disk, often by opening a second
// store on the same folder. The order matters: open decides whether a later flush may write.
// Warnings and events collect in lists shared by the whole process, so they are emptied before
// each test.
std::string readText(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Replaces the whole content. The temporary stream closes at the end of the statement, so the text
// is in the file before a store opens it.
void writeText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Matches only the fixed beginning of the name and leaves the rest open. The copies come in no
// particular order.
std::vector<fs::path> corruptCopies(const fs::path& folder) {
  std::vector<fs::path> copies;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with("store.json.corrupt-")) copies.push_back(entry.path());
  return copies;
}

// Gives each test an empty folder of its own and the path where a store opened on it keeps its
// file. The file itself is not made, so a test that plants nothing sees a missing store.
class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process number keeps test programs running at the same time apart, and the test's name
    // keeps tests within one program apart.
    folder_ =
        fs::path(::testing::TempDir()) / ("plumvale_store_" + std::to_string(::getpid())) / test->name();
    // Process numbers come round again, so a folder left by a run that broke off could still be
    // here.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    file_ = folder_ / engine::Store::kFileName;
    engine::EventLog::instance().clear();
    engine::takeWarnings();
  }

  // Removes the folder of the whole process, one level above the test's own; the next SetUp makes
  // it again.
  void TearDown() override { fs::remove_all(folder_.parent_path()); }

  fs::path folder_;
  fs::path file_;
};

// The keys cover what JSON must escape, UTF-8 of two to four bytes, the empty key and text that
// looks like JSON. The last one spells an escape out literally and must come back as a backslash
// and "u0041", not as "A".
TEST_F(StoreTest, KeysOfAnyCharactersRoundTripExactly) {
  const std::vector<std::string> keys = {
      "isGameInstallOnce",
      "",
      "with \"quotes\"",
      "back\\slash",
      "new\nline\r\ttab",
      "\x01\x1f\x7f",
      "caf\xC3\xA9 \xE5\xAD\x97 \xF0\x9F\x98\x80",
      "{\"a\":1},[]:",
      " spaces ",
      "/\\u0041",
  };
  const std::vector<int32_t> numbers = {0, -5, 7, INT32_MIN, INT32_MAX};
  {
    engine::Store store;
    EXPECT_EQ(store.open(folder_.string()), engine::StoreLoad::Missing);
    for (size_t i = 0; i < keys.size(); ++i) {
      // A key holds one kind of value at a time, so the prefixes keep the boolean and the integer
      // of a key apart.
      store.setBool("b:" + keys[i], i % 2 == 0);
      store.setInt("i:" + keys[i], numbers[i % numbers.size()]);
    }
    ASSERT_TRUE(store.flush());
  }
  engine::Store reread;
  ASSERT_EQ(reread.open(folder_.string()), engine::StoreLoad::Loaded);
  for (size_t i = 0; i < keys.size(); ++i) {
    SCOPED_TRACE(keys[i]);
    EXPECT_EQ(reread.getBool("b:" + keys[i]), i % 2 == 0);
    EXPECT_EQ(reread.getInt("i:" + keys[i]), numbers[i % numbers.size()]);
  }
  EXPECT_TRUE(engine::takeWarnings().empty());
}

// Nothing is converted between the kinds: a count of 3 does not read as true, nor a true flag as
// 1.
TEST_F(StoreTest, AbsentKeysAndTheOtherKindReadAsDefaults) {
  engine::Store store;
  store.open(folder_.string());
  store.setBool("flag", true);
  store.setInt("count", 3);
  EXPECT_FALSE(store.getBool("absent"));
  EXPECT_EQ(store.getInt("absent"), 0);
  EXPECT_FALSE(store.getBool("count"));
  EXPECT_EQ(store.getInt("flag"), 0);
  store.setInt("flag", 4);  // a key changes kind when written as the other kind
  EXPECT_EQ(store.getInt("flag"), 4);
  EXPECT_FALSE(store.getBool("flag"));
}

// The store is not opened here, and still each set and the flush leave one event, in the order of
// the calls.
TEST_F(StoreTest, SetsAndFlushesAreEvents) {
  engine::Store store;
  store.setBool("SeqHint", true);
  store.setInt("TotalCoin", -5);
  store.flush();
  std::vector<std::string> lines;
  for (auto event : engine::EventLog::instance().take()) {
    event.time = 0;  // whatever the director has run; the fields are what matters here
    lines.push_back(engine::EventLog::toJson(event));
  }
  EXPECT_EQ(lines, (std::vector<std::string>{
                       R"({"type":"store-set","t":0,"key":"SeqHint","value":true})",
                       R"({"type":"store-set","t":0,"key":"TotalCoin","value":-5})",
                       R"({"type":"store-flush","t":0})",
                   }));
}

// Without a folder there is nothing to save to, which counts as success and not as a failed flush.
TEST_F(StoreTest, AStoreNeverOpenedStaysInMemory) {
  engine::Store store;
  store.setBool("flag", true);
  EXPECT_TRUE(store.flush());
  EXPECT_TRUE(store.getBool("flag"));
  EXPECT_TRUE(store.path().empty());
  EXPECT_TRUE(engine::takeWarnings().empty());
}

// Two levels are missing. Opening accepts that as a first start, and the flush makes both.
TEST_F(StoreTest, FlushMakesTheDataFolder) {
  const fs::path nested = folder_ / "xdg" / "plumvale";
  engine::Store store;
  EXPECT_EQ(store.open(nested.string()), engine::StoreLoad::Missing);
  store.setInt("hint1", 4);
  ASSERT_TRUE(store.flush());
  engine::Store reread;
  EXPECT_EQ(reread.open(nested.string()), engine::StoreLoad::Loaded);
  EXPECT_EQ(reread.getInt("hint1"), 4);
}

TEST_F(StoreTest, WellFormedFilesLoad) {
  struct Case {
    const char* text;
    const char* key;
    int32_t number;
  };
  const Case cases[] = {
      {"{}", "a", 0},
      {" \n{ \"a\" : -2147483648 , \"b\":false }\r\n\t", "a", INT32_MIN},
      {"{\"\\u00e9\\ud83d\\ude00\\/\":12}", "\xC3\xA9\xF0\x9F\x98\x80/", 12},
      {"{\"a\":0,\"b\":true}", "a", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    writeText(file_, c.text);
    engine::Store store;
    EXPECT_EQ(store.open(folder_.string()), engine::StoreLoad::Loaded);
    EXPECT_EQ(store.getInt(c.key), c.number);
  }
}

TEST_F(StoreTest, ACorruptFileGivesDefaultsAndIsKeptAside) {
  constexpr const char* kNotAValue = R"(the value of "flag" is not true, false or a 32-bit integer)";
  struct Case {
    const char* text;
    const char* fault;  // what the warning says is wrong
  };
  // An empty file counts as corrupt, not as missing. Integers must be written as such, so 1e3 is
  // refused although it equals 1000, and both 32-bit limits are tried one step beyond. A key given
  // twice is refused instead of letting one of the values win.
  const Case cases[] = {
      {"", "unexpected end of input"},
      {"{", "unexpected end of input"},
      {"{\"flag\":true", "unexpected end of input; expected '}'"},
      {"{\"flag\":tru}", "invalid literal"},
      {"{\"flag\":true,}", "unexpected '}'; expected string literal"},
      {"{\"flag\":true} trailing", "expected end of input"},
      {"[]", "it is not a JSON object"},
      {"{\"flag\":\"yes\"}", kNotAValue},
      {"{\"flag\":1.5}", kNotAValue},
      {"{\"flag\":1e3}", kNotAValue},
      {"{\"flag\":null}", kNotAValue},
      {"{\"flag\":{}}", kNotAValue},
      {"{\"flag\":01}", "unexpected number literal"},
      {"{\"flag\":-}", "expected digit after '-'"},
      {"{\"flag\":2147483648}", kNotAValue},
      {"{\"flag\":-2147483649}", kNotAValue},
      {"{\"flag\":1e400}", "number overflow parsing '1e400'"},
      {"{\"flag\":true,\"flag\":false}", "the key \"flag\" appears twice"},
      {"{flag:true}", "expected string literal"},
      {"{\"\\ud800\":true}", "must be followed by U+DC00..U+DFFF"},
      {"{\"\\udc00x\":true}", "must follow U+D800..U+DBFF"},
      {"{\"\\x\":true}", "forbidden character after backslash"},
      {"{\"tab\there\":true}", "control character U+0009"},
      {"\xEF\xBB\xBF{\"flag\":true}", "byte-order mark"},
  };
  for (const auto& [text, fault] : cases) {
    SCOPED_TRACE(text);
    writeText(file_, text);
    engine::Store store;
    EXPECT_EQ(store.open(folder_.string()), engine::StoreLoad::Corrupt);
    // Several of the texts do contain "flag":true before their fault. None of it may be used: a
    // file counts whole or not at all.
    EXPECT_FALSE(store.getBool("flag"));
    EXPECT_THAT(engine::takeWarnings(),
                ElementsAre(AllOf(HasSubstr("the store '" + file_.string() + "' is corrupt"),
                                  HasSubstr(fault), HasSubstr("kept as"))));
    // The file is moved away, not copied, so a good store can take its place while the damaged
    // bytes stay available.
    EXPECT_FALSE(fs::exists(file_));
    const auto copies = corruptCopies(folder_);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(readText(copies[0]), text);
    // The next case expects to find exactly one copy again.
    fs::remove(copies[0]);
  }
}

// A corrupt file does not stop saving, unlike an unreadable one: it has been moved aside, so the
// flush overwrites nothing of value. The copy also survives the flush and the next opening.
TEST_F(StoreTest, TheGameGoesOnAfterACorruptFile) {
  writeText(file_, "{\"isGameInstallOnce\":tr");
  engine::Store store;
  ASSERT_EQ(store.open(folder_.string()), engine::StoreLoad::Corrupt);
  store.setBool("isGameInstallOnce", true);
  ASSERT_TRUE(store.flush());
  engine::Store reread;
  EXPECT_EQ(reread.open(folder_.string()), engine::StoreLoad::Loaded);
  EXPECT_TRUE(reread.getBool("isGameInstallOnce"));
  EXPECT_EQ(corruptCopies(folder_).size(), 1u);
}

// Whatever stands where the store should be and cannot be read is left as it is: the run plays on with
// defaults, says so once, and saves nothing over it. None of these may block or be read without bound.
TEST_F(StoreTest, AnUnreadableStoreIsNeverReplaced) {
  struct Case {
    const char* name;
    void (*plant)(const fs::path& file);
    const char* reason;
  };
  // Opening a FIFO for reading normally waits for a writer, and /dev/zero has no end, so the kind
  // of file has to be known before anything is read.
  const Case cases[] = {
      {"a folder", [](const fs::path& file) { fs::create_directory(file); }, "Is a directory"},
      {"a link to itself", [](const fs::path& file) { fs::create_symlink(file.filename(), file); },
       "Too many levels of symbolic links"},
      {"a FIFO", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); },
       "it is not a regular file"},
      {"a link to an endless device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
       "it is not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.plant(file_);
    // Looks at the link itself. Following it would fail for the link to itself and report the
    // device for the other one.
    const auto planted = fs::symlink_status(file_).type();
    engine::Store store;
    EXPECT_EQ(store.open(folder_.string()), engine::StoreLoad::Unreadable);
    EXPECT_FALSE(store.getBool("flag"));
    store.setBool("flag", true);
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(store.getBool("flag"));
    // One warning for the opening and the flush together: the failed flush adds none of its own.
    EXPECT_THAT(engine::takeWarnings(),
                ElementsAre("cannot read the store '" + file_.string() +
                            "', playing with defaults and saving nothing this run: " + c.reason));
    EXPECT_EQ(fs::symlink_status(file_).type(), planted);
    EXPECT_TRUE(corruptCopies(folder_).empty());
    fs::remove(file_);
  }
}

// Runs `body` where files of mode 000 cannot be read: as this user, or, as root (who reads anything), in a
// child that has given the folder to `nobody` and become it. The body's complaint, empty when all is well.
std::string withoutPrivileges(const fs::path& folder, std::string (*body)(const fs::path& folder)) {
  // An ordinary user is already kept out by the file mode, so no child is needed.
  if (::geteuid() != 0) return body(folder);
  constexpr uid_t kNobody = 65534;
  int complaint[2];
  if (::pipe(complaint) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(complaint[0]);
    std::string text;
    // Changes the owner of a link itself, not of what it points to. The walk leaves out the folder
    // it starts from, which therefore gets its own call below.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
      if (::lchown(entry.path().c_str(), kNobody, kNobody) != 0) text = "cannot give the files away";
    // The group goes first: once the user is no longer root, it may not change its group.
    if (::chown(folder.c_str(), kNobody, kNobody) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
      text = "cannot become nobody";
    if (text.empty()) text = body(folder);
    // The complaint travels through the pipe because the child shares no memory with the parent.
    // It leaves by _exit so that it does not run the rest of the tests or their clean-up.
    if (::write(complaint[1], text.data(), text.size()) < 0) ::_exit(2);
    ::_exit(0);
  }
  ::close(complaint[1]);
  std::string text;
  char buffer[256];
  // Reads until the child's end of the pipe closes, which works because the parent has closed its
  // own copy of that end. Reading comes before waiting, so a long complaint cannot leave the child
  // stuck on a full pipe.
  for (ssize_t count; (count = ::read(complaint[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<size_t>(count));
  ::close(complaint[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : "the child failed";
}

TEST_F(StoreTest, AStoreWithoutReadPermissionKeepsItsValues) {
  const std::string kept = "{\"TotalCoin\":42}";
  writeText(file_, kept);
  fs::permissions(file_, fs::perms::none);
  // The body answers in text instead of using EXPECT, since a failure noted inside a child would
  // not reach this process. It captures nothing, as it has to convert to a plain function pointer.
  const std::string complaint = withoutPrivileges(folder_, [](const fs::path& folder) -> std::string {
    engine::Store store;
    if (store.open(folder.string()) != engine::StoreLoad::Unreadable) return "it was read";
    const auto warnings = engine::takeWarnings();
    if (warnings.size() != 1 || warnings[0].find("Permission denied") == std::string::npos)
      return "not one warning saying why";
    store.setBool("isGameInstallOnce", true);
    if (store.flush()) return "the flush says it saved";
    return engine::takeWarnings().empty() ? "" : "the flush warned again";
  });
  EXPECT_EQ(complaint, "");
  EXPECT_EQ(readText(file_), kept);
  EXPECT_EQ(fs::status(file_).permissions() & fs::perms::all, fs::perms::none);
}

// A store larger than the game could ever write is damaged: refused from its size, unread, and kept aside.
TEST_F(StoreTest, AnOversizedStoreIsKeptAsideUnread) {
  struct Case {
    const char* name;
    uintmax_t size;
  };
  const Case cases[] = {
      {"one byte too many", engine::Store::kMaxFileBytes + 1},
      {"a sparse gigabyte", uintmax_t{1} << 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeText(file_, "{\"flag\":true" + std::string(engine::Store::kMaxFileBytes, ' '));
    // Cuts or stretches the file to one byte less than wanted, and the closing brace adds the last
    // one. The first case is then valid JSON of kMaxFileBytes + 1 bytes, mostly spaces, so its
    // size is the only ground for refusing it. The second grows by a hole that takes hardly any
    // disk space.
    fs::resize_file(file_, c.size - 1);
    { std::ofstream(file_, std::ios::app) << "}"; }
    engine::Store store;
    EXPECT_EQ(store.open(folder_.string()), engine::StoreLoad::Corrupt);
    EXPECT_FALSE(store.getBool("flag"));
    EXPECT_THAT(engine::takeWarnings(),
                ElementsAre(HasSubstr("is corrupt (it is larger than " +
                                      std::to_string(engine::Store::kMaxFileBytes) + " bytes)")));
    const auto copies = corruptCopies(folder_);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(fs::file_size(copies[0]), c.size);
    fs::remove(copies[0]);
  }
}

TEST_F(StoreTest, AStoreTooLargeToReadBackIsNotWritten) {
  writeText(file_, "{\"flag\":true}");
  engine::Store store;
  ASSERT_EQ(store.open(folder_.string()), engine::StoreLoad::Loaded);
  // An entry such as "key 4999":4999 takes 15 bytes and a comma, so the whole comes to more than
  // 77,000 bytes.
  for (int k = 0; k < 5000; ++k) store.setInt("key " + std::to_string(k), k);
  EXPECT_FALSE(store.flush());
  EXPECT_THAT(engine::takeWarnings(), ElementsAre(HasSubstr("it would be larger than")));
  // The refusal comes before the old file is touched, so the next start still finds the last good
  // values.
  EXPECT_EQ(readText(file_), "{\"flag\":true}");
}

// A link planted at the old temporary name must not make the flush write through it.
TEST_F(StoreTest, AFlushNeverWritesThroughAPlantedLink) {
  const fs::path victim = folder_ / "victim";
  writeText(victim, "not the store's");
  fs::create_symlink(victim, folder_ / "store.json.new");
  engine::Store store;
  store.open(folder_.string());
  store.setBool("flag", true);
  ASSERT_TRUE(store.flush());
  EXPECT_EQ(readText(victim), "not the store's");
  // A flush that renamed the planted link into place would leave a link here.
  EXPECT_EQ(fs::symlink_status(file_).type(), fs::file_type::regular);
  engine::Store reread;
  ASSERT_EQ(reread.open(folder_.string()), engine::StoreLoad::Loaded);
  EXPECT_TRUE(reread.getBool("flag"));
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename());
  // The flush leaves no temporary file of its own behind, and the planted link stays where it was.
  EXPECT_THAT(names, ::testing::UnorderedElementsAre("store.json", "store.json.new", "victim"));
}

TEST_F(StoreTest, AFlushThatCannotWriteWarns) {
  const fs::path blocked = folder_ / "blocked";
  writeText(blocked, "a file where the data folder should be");
  engine::Store store;
  store.open(blocked.string());
  // Whatever the opening had to say is dropped, so that the check below sees the flush's warning
  // alone.
  engine::takeWarnings();
  store.setBool("flag", true);
  EXPECT_FALSE(store.flush());
  EXPECT_THAT(engine::takeWarnings(),
              ElementsAre(HasSubstr("cannot write the store '" +
                                    (blocked / engine::Store::kFileName).string() + "'")));
  EXPECT_TRUE(store.getBool("flag"));
}

// JSON holds only UTF-8: such a key is left out of the file instead of spoiling it.
TEST_F(StoreTest, AKeyThatIsNotUtf8IsLeftOutWithAWarning) {
  engine::Store store;
  store.open(folder_.string());
  // E9 alone is é in Latin-1. In UTF-8 it would begin a sequence of three bytes, and nothing
  // follows it. The next key is the same word in proper UTF-8.
  store.setBool("caf\xE9", true);
  store.setBool("caf\xC3\xA9", true);
  // Leaving the key out does not make the flush fail; the other key is saved.
  ASSERT_TRUE(store.flush());
  EXPECT_THAT(engine::takeWarnings(), ElementsAre(HasSubstr("is not UTF-8 and is not written")));
  engine::Store reread;
  ASSERT_EQ(reread.open(folder_.string()), engine::StoreLoad::Loaded);
  EXPECT_TRUE(reread.getBool("caf\xC3\xA9"));
  EXPECT_FALSE(reread.getBool("caf\xE9"));
}

// A child flushes generation after generation, every key holding the generation's number; the parent
// kills it at a random moment after its first flush. Whenever it dies, the file must hold one whole
// generation, newer than the one the child started from.
TEST_F(StoreTest, AKillAtAnyMomentLeavesTheOldOrTheNewContents) {
  constexpr int kKills = 200;
  constexpr int kKeys = 20;
  auto key = [](int k) { return "key " + std::to_string(k) + " \"\xE5\xAD\x97\""; };
  {
    // Generation 0 is written before any child exists, so each of them finds a store to continue
    // from.
    engine::Store store;
    store.open(folder_.string());
    for (int k = 0; k < kKeys; ++k) store.setInt(key(k), 0);
    store.setBool("odd", false);
    ASSERT_TRUE(store.flush());
  }
  // A fixed seed repeats the pauses, though what the child is doing when the kill arrives still
  // varies from run to run.
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> pause(0, 3000);  // microseconds
  int lastGeneration = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    int started[2];
    ASSERT_EQ(::pipe(started), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // This branch loops until it is killed, so the child does not come back into the test.
    if (child == 0) {
      engine::Store store;
      store.open(folder_.string());
      for (int generation = store.getInt(key(0)) + 1;; ++generation) {
        for (int k = 0; k < kKeys; ++k) store.setInt(key(k), generation);
        store.setBool("odd", generation % 2 == 1);
        store.flush();
        // Each generation logs 21 sets and a flush, which would pile up in a loop without end.
        engine::EventLog::instance().clear();
        // Sends one byte after the first flush, then marks the pipe as done so that later rounds
        // write nothing.
        if (started[1] >= 0 && ::write(started[1], "!", 1) == 1) started[1] = -1;
      }
    }
    ::close(started[1]);
    char signal = 0;
    // Waits for that first flush. The parent has closed its own writing end, so a child that died
    // early gives 0 here and a failed test, not an endless wait.
    ASSERT_EQ(::read(started[0], &signal, 1), 1);
    ::close(started[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The child must have died from the signal and not have ended by itself. It has been waited
    // for, so nothing writes to the file any more when it is opened below.
    ASSERT_TRUE(WIFSIGNALED(status));

    engine::Store store;
    ASSERT_EQ(store.open(folder_.string()), engine::StoreLoad::Loaded) << "after kill " << kill;
    const int generation = store.getInt(key(0));
    for (int k = 1; k < kKeys; ++k) ASSERT_EQ(store.getInt(key(k)), generation) << "after kill " << kill;
    ASSERT_EQ(store.getBool("odd"), generation % 2 == 1);
    // Strictly newer, because the child finished one flush before it reported. If the last round
    // left 7, this child has saved at least 8, and going back to 7 would mean that a finished
    // flush was lost.
    ASSERT_GT(generation, lastGeneration);
    lastGeneration = generation;
  }
  EXPECT_TRUE(engine::takeWarnings().empty());
}

}  // namespace
