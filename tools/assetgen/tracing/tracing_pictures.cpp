// Writes the tracing pictures of every letter and number: outline, guide lines and segments trimmed to their
// ink with the table of where they sit, one job each.
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "generator.h"
#include "tracing/png_file.h"
#include "tracing/segment_offsets.h"
#include "tracing/stroke_art.h"
#include "tracing/tracing_files.h"

namespace assetgen::tracing_art {

namespace {

// Transparent units (pixels at 1x) kept round a segment's ink, so that the texture's clamped edges stay clear
// and the pixel hit test samples exactly what the whole canvas would give.
constexpr int kTrimMargin = 2;

void writeText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

// The box a segment is trimmed to, found on its 1x drawing so that every density trims it alike and one
// table of offsets serves them all.
UnitBox segmentBox(const ItemArt& art, const art::Canvas& drawn, int stroke, int piece, int pieces) {
  if (drawn.density() == 1) return inkBox(drawn, kTrimMargin);
  const art::DrawingDensity oneX(1);
  art::Canvas plain(drawn.width(), drawn.height());
  art.drawSegment(plain, stroke, piece, pieces);
  return inkBox(plain, kTrimMargin);
}

void writeItem(tracing::Kind kind, int item, const std::filesystem::path& dir) {
  const ItemArt art(kind, item);
  const auto canvas = [&] { return art::Canvas(art.frame().width, art.frame().height); };
  {
    auto c = canvas();
    art.drawOutline(c);
    savePng(c, dir / tracing::outlineFile(kind, item));
  }
  tracing::SegmentOffsets offsets;
  offsets.canvasWidth = art.frame().width;
  offsets.canvasHeight = art.frame().height;
  int segment = 0;
  for (int stroke = 1; stroke <= art.strokeCount(); ++stroke) {
    auto guide = canvas();
    art.drawGuide(guide, stroke);
    savePng(guide, dir / tracing::guideFile(kind, item, stroke));
    const int pieces = tracing::strokeSegments(kind, item, stroke);
    for (int piece = 0; piece < pieces; ++piece) {
      auto c = canvas();
      art.drawSegment(c, stroke, piece, pieces);
      const std::string file = tracing::segmentFile(kind, item, ++segment);
      const UnitBox box = segmentBox(art, c, stroke, piece, pieces);
      savePng(c, box, dir / file);
      offsets.pictures[file] = {box.left, box.top};
    }
  }
  // The offsets are in units, the same at every density: the 1x run writes them.
  if (art::DrawingDensity::current() == 1)
    writeText(dir / tracing::segmentOffsetsFile(kind, item), offsets.format());
}

// One job per item spreads the few thousand pictures evenly over the cores.
const auto kJobs = [] {
  std::vector<Registration> jobs;
  for (const auto kind : {tracing::Kind::Capital, tracing::Kind::Small, tracing::Kind::Number}) {
    for (int item = 1; item <= tracing::itemCount(kind); ++item) {
      jobs.emplace_back("tracing " + tracing::outlineFile(kind, item),
                        [kind, item](const std::filesystem::path& dir) { writeItem(kind, item, dir); });
    }
  }
  return jobs;
}();

}  // namespace

}  // namespace assetgen::tracing_art
