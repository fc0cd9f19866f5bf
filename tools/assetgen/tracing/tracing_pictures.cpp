// Writes the tracing pictures of every letter and number: the outline, and guide lines and segments trimmed
// to their ink with the table of where they sit, one job each.
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/png_file.h"
#include "generator.h"
#include "tracing/picture_offsets.h"
#include "tracing/stroke_art.h"
#include "tracing/tracing_files.h"

namespace assetgen::tracing_art {

namespace {

// Transparent units (pixels at 1x) kept round a picture's ink, so that the texture's clamped edges stay
// clear and the pixel hit test samples exactly what the whole canvas would give.
constexpr int kTrimMargin = 2;

void writeText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

// Draws a picture on a fresh canvas of the item, saves only the box round its ink and records where the
// box lies. The box is found on the 1x drawing, so that every density trims alike and one table of offsets
// serves them all.
template <class Draw>
void saveTrimmed(const ItemArt& art, const std::string& file, const std::filesystem::path& dir,
                 tracing::PictureOffsets& offsets, Draw draw) {
  art::Canvas drawn(art.frame().width, art.frame().height);
  draw(drawn);
  const art::UnitBox box = [&] {
    if (drawn.density() == 1) return art::inkBox(drawn, kTrimMargin);
    const art::DrawingDensity oneX(1);
    art::Canvas plain(drawn.width(), drawn.height());
    draw(plain);
    return art::inkBox(plain, kTrimMargin);
  }();
  drawn.savePng(dir / file, box);
  offsets.pictures[file] = {box.left, box.top};
}

void writeItem(tracing::Kind kind, int item, const std::filesystem::path& dir) {
  const ItemArt art(kind, item);
  const auto canvas = [&] { return art::Canvas(art.frame().width, art.frame().height); };
  {
    auto c = canvas();
    art.drawOutline(c);
    c.savePng(dir / tracing::outlineFile(kind, item));
  }
  tracing::PictureOffsets offsets;
  offsets.canvasWidth = art.frame().width;
  offsets.canvasHeight = art.frame().height;
  int segment = 0;
  for (int stroke = 1; stroke <= art.strokeCount(); ++stroke) {
    saveTrimmed(art, tracing::guideFile(kind, item, stroke), dir, offsets,
                [&](art::Canvas& c) { art.drawGuide(c, stroke); });
    const int pieces = tracing::strokeSegments(kind, item, stroke);
    for (int piece = 0; piece < pieces; ++piece) {
      saveTrimmed(art, tracing::segmentFile(kind, item, ++segment), dir, offsets,
                  [&](art::Canvas& c) { art.drawSegment(c, stroke, piece, pieces); });
    }
  }
  // The offsets are in units, the same at every density: the 1x run writes them.
  if (art::DrawingDensity::current() == 1)
    writeText(dir / tracing::pictureOffsetsFile(kind, item), offsets.format());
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
