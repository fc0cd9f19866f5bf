// A gallery of every generated picture, to judge the artwork one picture at a time: the tracing ones as each
// letter and number looks finished; the screens themselves are shot by the game (the contact_sheets tool).
#include "pictures/gallery.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "art/canvas.h"
#include "tracing/tracing_files.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace assetgen::pictures {
namespace {

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// Loads PNG and JPEG alike into a premultiplied cairo surface; none when the file is missing.
Surface loadPicture(const std::filesystem::path& file) {
  int w = 0, h = 0, n = 0;
  unsigned char* pixels = stbi_load(file.c_str(), &w, &h, &n, 4);
  if (pixels == nullptr) return nullptr;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) {
      const unsigned char* p = pixels + (static_cast<size_t>(y) * w + x) * 4;
      const uint32_t a = p[3];
      row[x] = (a << 24) | ((p[0] * a / 255) << 16) | ((p[1] * a / 255) << 8) | (p[2] * a / 255);
    }
  }
  stbi_image_free(pixels);
  cairo_surface_mark_dirty(surface);
  return Surface(surface);
}

// The tracing pictures are thousands of slices of the same letters; the gallery leaves them out.
bool isTracingPicture(const std::string& name) {
  for (const tracing::ItemFiles* files :
       {&tracing::kCapitalFiles, &tracing::kSmallFiles, &tracing::kNumberFiles}) {
    for (const char* pattern : {files->outline, files->guide, files->segment}) {
      if (name.starts_with(std::string_view(pattern, std::strchr(pattern, '%')))) return true;
    }
  }
  return false;
}

// Paints a picture in the middle of the square cell at (x, y), shrunk to fit it (grown too, when asked).
void paintInCell(art::Canvas& c, cairo_surface_t* picture, double x, double y, double cell, bool grow) {
  const double w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
  const double fit = (cell - 10) / std::max(w, h);
  const double k = grow ? fit : std::min(1.0, fit);
  cairo_save(c.cr());
  cairo_translate(c.cr(), x + (cell - w * k) / 2, y + (cell - h * k) / 2);
  cairo_scale(c.cr(), k, k);
  cairo_set_source_surface(c.cr(), picture, 0, 0);
  cairo_paint(c.cr());
  cairo_restore(c.cr());
}

// Every picture in the folder but the tracing ones, on a checkerboard, 8 to a row, with its name.
void gallery(const std::filesystem::path& resources, const std::filesystem::path& outputDir) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(resources)) {
    const std::string name = entry.path().filename().string();
    const std::string ext = entry.path().extension().string();
    if (ext != ".png" && ext != ".jpg") continue;
    if (!isTracingPicture(name)) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  constexpr int kCell = 180, kColumns = 8, kRows = 6, kPerPage = kColumns * kRows;
  for (size_t page = 0; page * kPerPage < files.size(); ++page) {
    art::Canvas c(kCell * kColumns, (kCell + 20) * kRows);
    for (int y = 0; y < c.height(); y += 20) {
      for (int x = 0; x < c.width(); x += 20) {
        c.roundedRect(x, y, 20, 20, 0);
        c.fill((x + y) / 20 % 2 == 0 ? art::hex(0xdddddd) : art::hex(0xbbbbbb));
      }
    }
    for (size_t i = page * kPerPage; i < std::min(files.size(), (page + 1) * kPerPage); ++i) {
      const int slot = static_cast<int>(i - page * kPerPage);
      const double x = (slot % kColumns) * kCell, y = (slot / kColumns) * (kCell + 20);
      Surface s = loadPicture(files[i]);
      if (s == nullptr) continue;
      paintInCell(c, s.get(), x, y, kCell, false);
      const double w = cairo_image_surface_get_width(s.get()), h = cairo_image_surface_get_height(s.get());
      const std::string caption = files[i].filename().string() + " " + std::to_string(static_cast<int>(w)) +
                                  "x" + std::to_string(static_cast<int>(h));
      c.text(caption, x + kCell / 2.0, y + kCell + 8, {.size = 12, .fill = art::palette::ink});
    }
    c.savePng(outputDir / ("gallery_" + std::to_string(page + 1) + ".png"));
  }
}

// Every letter and number as it looks finished, its outline under all its segments, 8 to a row, one page a
// kind, so that joints and holes can be judged side by side.
void tracingGallery(const std::filesystem::path& resources, const std::filesystem::path& outputDir) {
  constexpr std::pair<tracing::Kind, const char*> kPages[] = {
      {tracing::Kind::Capital, "tracing_capitals.png"},
      {tracing::Kind::Small, "tracing_small_letters.png"},
      {tracing::Kind::Number, "tracing_numbers.png"}};
  constexpr int kCell = 220, kColumns = 8;
  for (const auto& [kind, page] : kPages) {
    const int items = tracing::itemCount(kind);
    art::Canvas c(kCell * kColumns, kCell * ((items + kColumns - 1) / kColumns));
    c.roundedRect(0, 0, c.width(), c.height(), 0);
    c.fill(art::hex(0xfff3d1));
    for (int item = 1; item <= items; ++item) {
      std::vector<std::string> files{tracing::outlineFile(kind, item)};
      for (int k = 1; k <= tracing::segmentTotal(kind, item); ++k)
        files.push_back(tracing::segmentFile(kind, item, k));
      const double x = ((item - 1) % kColumns) * kCell, y = ((item - 1) / kColumns) * kCell;
      for (const std::string& file : files)
        if (const Surface picture = loadPicture(resources / file))
          paintInCell(c, picture.get(), x, y, kCell, true);
    }
    c.savePng(outputDir / page);
  }
}

}  // namespace

int writeGallery(const std::filesystem::path& resources, const std::filesystem::path& outputDir) {
  std::filesystem::create_directories(outputDir);
  gallery(resources, outputDir);
  tracingGallery(resources, outputDir);
  std::fprintf(stderr, "gallery written to %s\n", outputDir.c_str());
  return 0;
}

}  // namespace assetgen::pictures
