// libFuzzer target: store files from hostile bytes, opened, written back and opened again unchanged.
//
// Opt-in, with clang; not part of `make test`. How to build and run: the README's "Fuzzing" section.
// The store lives in a private temporary folder made at start.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/log.h"
#include "engine/base/store.h"

namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

std::string folder;

void writeFile(const std::string& path, const uint8_t* data, size_t size) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char pattern[] = "/tmp/plumvale-store-fuzz-XXXXXX";
  require(mkdtemp(pattern) != nullptr);
  folder = pattern;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Corrupt files are moved aside beside the store: each input starts from an empty folder.
  for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove(entry.path());
  auto& store = engine::Store::instance();
  const std::string path = folder + "/" + engine::Store::kFileName;
  writeFile(path, data, size);
  const engine::StoreLoad load = store.open(folder);
  require(load != engine::StoreLoad::Unreadable);
  store.setInt("fuzz", 1);
  require(store.flush());
  const std::string written = readFile(path);
  require(store.open(folder) == engine::StoreLoad::Loaded);
  require(store.getInt("fuzz") == 1);
  require(store.flush() && readFile(path) == written);
  engine::takeWarnings();
  return 0;
}
