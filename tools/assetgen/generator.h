// The asset generator's registry: each module registers jobs that write files into the output folder.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

// One unit of work; jobs run in parallel, so a job writes only its own files.
struct Job {
  std::string name;
  std::function<void(const std::filesystem::path& outputDir)> run;
};

std::vector<Job>& registry();

// Modules register at static-initialisation time: `static const Registration r{"sounds", &writeSounds};`
struct Registration {
  Registration(std::string name, std::function<void(const std::filesystem::path&)> run) {
    registry().push_back({std::move(name), std::move(run)});
  }
};

}  // namespace assetgen
