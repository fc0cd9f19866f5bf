// Writes the tracing pictures of every letter and number: outline, guide lines and segments, one job each.
#include <cstdio>
#include <string>
#include <vector>

#include "generator.h"
#include "tracing/png_file.h"
#include "tracing/stroke_art.h"

namespace assetgen::tracing_art {

namespace {

// The file names the tracing scenes load; capitals carry a 2, small letters a 1.
struct FileNames {
  const char* outline;  // formatted with the item
  const char* guide;    // with the item and the stroke
  const char* segment;  // with the item and the segment
};

FileNames fileNames(tracing::Kind kind) {
  switch (kind) {
    case tracing::Kind::Capital:
      return {"backLetter_2_%d.png", "line_%d_2_%d.png", "character_%d_2_%d.png"};
    case tracing::Kind::Small:
      return {"backLetter_1_%d.png", "line_%d_1_%d.png", "character_%d_1_%d.png"};
    case tracing::Kind::Number:
      return {"number_%d.png", "numberLine_%d_2_%d.png", "number_%d_2_%d.png"};
  }
  return {};
}

std::string format(const char* pattern, int a, int b = 0) {
  char name[64];
  std::snprintf(name, sizeof name, pattern, a, b);
  return name;
}

void writeItem(tracing::Kind kind, int item, const std::filesystem::path& dir) {
  const ItemArt art(kind, item);
  const FileNames names = fileNames(kind);
  const auto canvas = [&] { return art::Canvas(art.frame().width, art.frame().height); };
  {
    auto c = canvas();
    art.drawOutline(c);
    savePng(c, dir / format(names.outline, item));
  }
  int segment = 0;
  for (int stroke = 1; stroke <= art.strokeCount(); ++stroke) {
    auto guide = canvas();
    art.drawGuide(guide, stroke);
    savePng(guide, dir / format(names.guide, item, stroke));
    const int pieces = tracing::strokeSegments(kind, item, stroke);
    for (int piece = 0; piece < pieces; ++piece) {
      auto c = canvas();
      art.drawSegment(c, stroke, piece, pieces);
      savePng(c, dir / format(names.segment, item, ++segment));
    }
  }
}

// One job per item spreads the few thousand pictures evenly over the cores.
const auto kJobs = [] {
  std::vector<Registration> jobs;
  for (const auto kind : {tracing::Kind::Capital, tracing::Kind::Small, tracing::Kind::Number}) {
    for (int item = 1; item <= tracing::itemCount(kind); ++item) {
      jobs.emplace_back("tracing " + format(fileNames(kind).outline, item),
                        [kind, item](const std::filesystem::path& dir) { writeItem(kind, item, dir); });
    }
  }
  return jobs;
}();

}  // namespace

}  // namespace assetgen::tracing_art
