// Loads Twemoji SVG files, applies colour swaps to the text and renders them with librsvg.
#include "emoji/twemoji.h"

#include <librsvg/rsvg.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace assetgen::emoji {

namespace {

// Throws when the file cannot be opened, so a wrong code point stops the drawing before any
// parsing.
std::string readSvg(std::string_view codepoints) {
  const std::filesystem::path file =
      std::filesystem::path(TWEMOJI_SVG_DIR) / (std::string(codepoints) + ".svg");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("no Twemoji picture " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A swap that matches nothing means the art changed under us, so it fails loudly instead of drawing
// the wrong colour.
void applySwaps(std::string& svg, std::string_view codepoints, std::span<const ColourSwap> swaps) {
  // Swaps run in order over the same text, so a later one also catches fills an earlier one wrote:
  // A to B, then B to C, leaves both as C.
  for (const auto& swap : swaps) {
    // The closing quote keeps a short colour from matching the start of a longer one: "#FFF" does
    // not touch "#FFFFFF". Strokes keep their colour.
    const std::string from = "fill=\"" + std::string(swap.from) + "\"";
    const std::string to = "fill=\"" + std::string(swap.to) + "\"";
    size_t at = svg.find(from);
    if (at == std::string::npos) {
      throw std::runtime_error("Twemoji " + std::string(codepoints) + " has no colour " +
                               std::string(swap.from));
    }
    // Searching on from behind the new text ends the loop even when both colours are equal.
    for (; at != std::string::npos; at = svg.find(from, at + to.size())) svg.replace(at, from.size(), to);
  }
}

}  // namespace

void drawTwemoji(cairo_t* cr, std::string_view codepoints, std::span<const ColourSwap> swaps, double x,
                 double y, double size) {
  std::string svg = readSvg(codepoints);
  applySwaps(svg, codepoints, swaps);
  // GLib wants this null going into each call; a successful parse leaves it null for the render
  // below.
  GError* error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  if (handle == nullptr) {
    // Copied first, because freeing the error frees its message too.
    const std::string message = error != nullptr ? error->message : "unknown error";
    if (error != nullptr) g_error_free(error);
    throw std::runtime_error("cannot read Twemoji " + std::string(codepoints) + ": " + message);
  }
  const RsvgRectangle viewport{x, y, size, size};
  const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
  // Released before the result is checked, so the throw below cannot leak it.
  g_object_unref(handle);
  if (!drawn) {
    const std::string message = error != nullptr ? error->message : "unknown error";
    if (error != nullptr) g_error_free(error);
    throw std::runtime_error("cannot draw Twemoji " + std::string(codepoints) + ": " + message);
  }
}

}  // namespace assetgen::emoji
