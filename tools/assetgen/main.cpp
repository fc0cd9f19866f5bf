// Writes every asset file the game loads into the folder given on the command line; also the desktop icons.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <ranges>
#include <string_view>
#include <thread>
#include <vector>

#include "art/canvas.h"
#include "generator.h"
#include "pictures/app_icon.h"
#include "pictures/gallery.h"
#include "toolkit/picture_density.h"

namespace assetgen {

std::vector<Job>& registry() {
  static std::vector<Job> jobs;
  return jobs;
}

}  // namespace assetgen

namespace {

// The densities the pictures are drawn at, each into its folder of the output.
struct Density {
  double pixelsPerUnit;
  const char* folder;
};
constexpr Density kDensities[] = {{1, ""}, {kDensePixelsPerPoint, kDensePictureFolder}};

// A job at one density.
struct Run {
  const assetgen::Job* job;
  Density density;
};

// Every job at 1x, and every picture job again at each denser density: the other files first, then the
// pictures from the densest down, so that the big runs start early and the small ones fill the cores at the
// end.
std::vector<Run> runsOf(const std::vector<assetgen::Job>& jobs) {
  std::vector<Run> runs;
  for (const assetgen::Job& job : jobs)
    if (job.output == assetgen::Output::Files) runs.push_back({&job, kDensities[0]});
  for (const Density& density : kDensities | std::views::reverse)
    for (const assetgen::Job& job : jobs)
      if (job.output == assetgen::Output::Pictures) runs.push_back({&job, density});
  return runs;
}

// Runs every job on all cores; a job that throws fails the whole build.
bool runAll(const std::filesystem::path& outputDir) {
  for (const Density& density : kDensities) std::filesystem::create_directories(outputDir / density.folder);
  const std::vector<Run> runs = runsOf(assetgen::registry());
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  auto worker = [&] {
    for (size_t i = next++; i < runs.size(); i = next++) {
      const Run& run = runs[i];
      try {
        const assetgen::art::DrawingDensity density(run.density.pixelsPerUnit);
        run.job->run(outputDir / run.density.folder);
      } catch (const std::exception& error) {
        std::fprintf(stderr, "assetgen: %s at %gx failed: %s\n", run.job->name.c_str(),
                     run.density.pixelsPerUnit, error.what());
        failed = true;
      }
    }
  };
  std::vector<std::thread> threads(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& thread : threads) thread = std::thread(worker);
  for (auto& thread : threads) thread.join();
  return !failed;
}

// assetgen --icons ICON_DIR [--svg] SIZE...
int writeIcons(int argc, char** argv) {
  std::vector<int> sizes;
  bool svg = false;
  for (int i = 3; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--svg") {
      svg = true;
    } else if (const int size = std::atoi(argv[i]); size > 0) {
      sizes.push_back(size);
    } else {
      std::fprintf(stderr, "assetgen: an icon size is a whole number of pixels, not '%s'\n", argv[i]);
      return 2;
    }
  }
  return assetgen::pictures::writeAppIcons(argv[2], sizes, svg);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string_view(argv[1]) == "--gallery") {
    return assetgen::pictures::writeGallery(argv[2], argv[3]);
  }
  if (argc >= 3 && std::string_view(argv[1]) == "--icons") return writeIcons(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr,
                 "usage: assetgen OUTPUT_DIR | assetgen --gallery RESOURCES_DIR GALLERY_DIR | "
                 "assetgen --icons ICON_DIR [--svg] SIZE...\n");
    return 2;
  }
  const std::filesystem::path outputDir = argv[1];
  std::filesystem::create_directories(outputDir);
  const auto start = std::chrono::steady_clock::now();
  if (!runAll(outputDir)) return 1;
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::fprintf(stderr, "assetgen: %zu jobs in %.1f s (pictures at 1x and %gx)\n", assetgen::registry().size(),
               took.count(), kDensePixelsPerPoint);
  return 0;
}
