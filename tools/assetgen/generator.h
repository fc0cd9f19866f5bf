// The asset generator's registry: each module registers jobs that write files into the output folder.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

// What a job writes. Pictures are drawn once at every density the game ships, each density into its own
// folder (art::DrawingDensity tells the canvases); other files, and pictures that a denser twin would not
// sharpen (the game falls back to the usual picture), are written once.
enum class Output { Pictures, Files };

// One unit of work; jobs run in parallel, so a job writes only its own files.
struct Job {
  std::string name;
  std::function<void(const std::filesystem::path& outputDir)> run;
  Output output = Output::Pictures;
};

std::vector<Job>& registry();

// Modules register at static-initialisation time: `static const Registration r{"sounds", &writeSounds,
// Output::Files};`
struct Registration {
  Registration(std::string name, std::function<void(const std::filesystem::path&)> run,
               Output output = Output::Pictures) {
    registry().push_back({std::move(name), std::move(run), output});
  }
};

}  // namespace assetgen
