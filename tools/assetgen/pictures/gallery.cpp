// A gallery of every generated picture but the tracing ones, to judge the artwork one picture at a time;
// the screens themselves are shot by the game (the contact_sheets tool).
#include "pictures/gallery.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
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
      const double w = cairo_image_surface_get_width(s.get()), h = cairo_image_surface_get_height(s.get());
      const double k = std::min(1.0, (kCell - 10) / std::max(w, h));
      cairo_save(c.cr());
      cairo_translate(c.cr(), x + (kCell - w * k) / 2, y + (kCell - h * k) / 2);
      cairo_scale(c.cr(), k, k);
      cairo_set_source_surface(c.cr(), s.get(), 0, 0);
      cairo_paint(c.cr());
      cairo_restore(c.cr());
      const std::string caption = files[i].filename().string() + " " + std::to_string(static_cast<int>(w)) +
                                  "x" + std::to_string(static_cast<int>(h));
      c.text(caption, x + kCell / 2.0, y + kCell + 8, {.size = 12, .fill = art::palette::ink});
    }
    c.savePng(outputDir / ("gallery_" + std::to_string(page + 1) + ".png"));
  }
}

}  // namespace

int writeGallery(const std::filesystem::path& resources, const std::filesystem::path& outputDir) {
  std::filesystem::create_directories(outputDir);
  gallery(resources, outputDir);
  std::fprintf(stderr, "gallery written to %s\n", outputDir.c_str());
  return 0;
}

}  // namespace assetgen::pictures
