// Reading particle descriptions: the plist's key/value pairs checked against tables of keys and bounds.
#include "engine/scene/particle_description.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <pugixml.hpp>

#include "engine/base/number_text.h"

namespace engine {

namespace {

using Description = ParticleDescription;

// Bounds wide enough for any real effect and small enough that the simulation stays finite.
constexpr float kFar = 1e5f;         // positions, speeds, accelerations, radii
// A hundred full turns either way.
constexpr float kTurns = 36000;      // degrees
constexpr float kLargest = 2048;     // particle sizes
constexpr float kLongest = 1000;     // seconds a particle lives
constexpr float kForEver = 1e6f;     // seconds of emission
// Counts the problems themselves; note may add one closing line after them, so the list it builds
// holds at most 17.
constexpr size_t kMaxProblems = 16;  // a hostile file could list thousands

// Each instantiation is an ordinary function, so its address fits NumberKey::value and the table
// can stay constexpr.
template <auto Member>
float& field(Description& d) {
  return d.*Member;
}
// Reaches a component inside a member struct, which one pointer to member cannot name:
// field<&D::gravity, &Vec2::x> gives d.gravity.x.
template <auto Outer, auto Inner>
float& field(Description& d) {
  return (d.*Outer).*Inner;
}

// One row of the table below: the key as spelt in the file, a function giving the place its value
// is stored, and the inclusive bounds the value is clamped to.
struct NumberKey {
  const char* key;
  float& (*value)(Description&);
  float low, high;
};

using D = Description;
// The spelling must match the file's exactly, since readKey compares whole strings. The low bounds
// differ with meaning: duration and finishParticleSize go down to -1 because a negative value
// there means "for ever" and "the start size", so a duration of -5 is clamped to -1 and still
// means the same. Variances may be negative, as they spread their value evenly to both sides and
// the sign changes nothing.
constexpr NumberKey kNumberKeys[] = {
    {"duration", field<&D::duration>, -1, kForEver},
    {"particleLifespan", field<&D::lifespan>, 0, kLongest},
    {"particleLifespanVariance", field<&D::lifespanVariance>, -kLongest, kLongest},
    {"angle", field<&D::angle>, -kTurns, kTurns},
    {"angleVariance", field<&D::angleVariance>, -kTurns, kTurns},
    {"startParticleSize", field<&D::startSize>, 0, kLargest},
    {"startParticleSizeVariance", field<&D::startSizeVariance>, -kLargest, kLargest},
    {"finishParticleSize", field<&D::finishSize>, -1, kLargest},
    {"finishParticleSizeVariance", field<&D::finishSizeVariance>, -kLargest, kLargest},
    {"rotationStart", field<&D::rotationStart>, -kTurns, kTurns},
    {"rotationStartVariance", field<&D::rotationStartVariance>, -kTurns, kTurns},
    {"rotationEnd", field<&D::rotationEnd>, -kTurns, kTurns},
    {"rotationEndVariance", field<&D::rotationEndVariance>, -kTurns, kTurns},
    {"startColorRed", field<&D::startColor, &Color4F::r>, 0, 1},
    {"startColorGreen", field<&D::startColor, &Color4F::g>, 0, 1},
    {"startColorBlue", field<&D::startColor, &Color4F::b>, 0, 1},
    {"startColorAlpha", field<&D::startColor, &Color4F::a>, 0, 1},
    {"startColorVarianceRed", field<&D::startColorVariance, &Color4F::r>, -1, 1},
    {"startColorVarianceGreen", field<&D::startColorVariance, &Color4F::g>, -1, 1},
    {"startColorVarianceBlue", field<&D::startColorVariance, &Color4F::b>, -1, 1},
    {"startColorVarianceAlpha", field<&D::startColorVariance, &Color4F::a>, -1, 1},
    {"finishColorRed", field<&D::finishColor, &Color4F::r>, 0, 1},
    {"finishColorGreen", field<&D::finishColor, &Color4F::g>, 0, 1},
    {"finishColorBlue", field<&D::finishColor, &Color4F::b>, 0, 1},
    {"finishColorAlpha", field<&D::finishColor, &Color4F::a>, 0, 1},
    {"finishColorVarianceRed", field<&D::finishColorVariance, &Color4F::r>, -1, 1},
    {"finishColorVarianceGreen", field<&D::finishColorVariance, &Color4F::g>, -1, 1},
    {"finishColorVarianceBlue", field<&D::finishColorVariance, &Color4F::b>, -1, 1},
    {"finishColorVarianceAlpha", field<&D::finishColorVariance, &Color4F::a>, -1, 1},
    {"sourcePositionx", field<&D::sourcePosition, &Vec2::x>, -kFar, kFar},
    {"sourcePositiony", field<&D::sourcePosition, &Vec2::y>, -kFar, kFar},
    {"sourcePositionVariancex", field<&D::sourcePositionVariance, &Vec2::x>, -kFar, kFar},
    {"sourcePositionVariancey", field<&D::sourcePositionVariance, &Vec2::y>, -kFar, kFar},
    {"gravityx", field<&D::gravity, &Vec2::x>, -kFar, kFar},
    {"gravityy", field<&D::gravity, &Vec2::y>, -kFar, kFar},
    {"speed", field<&D::speed>, -kFar, kFar},
    {"speedVariance", field<&D::speedVariance>, -kFar, kFar},
    {"radialAcceleration", field<&D::radialAcceleration>, -kFar, kFar},
    {"radialAccelVariance", field<&D::radialAccelerationVariance>, -kFar, kFar},
    {"tangentialAcceleration", field<&D::tangentialAcceleration>, -kFar, kFar},
    {"tangentialAccelVariance", field<&D::tangentialAccelerationVariance>, -kFar, kFar},
    {"maxRadius", field<&D::maxRadius>, -kFar, kFar},
    {"maxRadiusVariance", field<&D::maxRadiusVariance>, -kFar, kFar},
    {"minRadius", field<&D::minRadius>, -kFar, kFar},
    {"minRadiusVariance", field<&D::minRadiusVariance>, -kFar, kFar},
    {"rotatePerSecond", field<&D::rotatePerSecond>, -kTurns, kTurns},
    {"rotatePerSecondVariance", field<&D::rotatePerSecondVariance>, -kTurns, kTurns},
};

// Keys of the format that this engine has no use for: read without complaint. The emission rate is
// always derived from maxParticles and the lifespan.
constexpr std::string_view kIgnoredKeys[] = {"configName", "emissionRate", "rotationIsDir", "yCoordFlipped"};

// The blend factors glBlendFunc accepts.
constexpr std::array kBlendFactors = {BlendFactor::Zero,
                                      BlendFactor::One,
                                      BlendFactor::SourceColor,
                                      BlendFactor::OneMinusSourceColor,
                                      BlendFactor::SourceAlpha,
                                      BlendFactor::OneMinusSourceAlpha,
                                      BlendFactor::DestinationAlpha,
                                      BlendFactor::OneMinusDestinationAlpha,
                                      BlendFactor::DestinationColor,
                                      BlendFactor::OneMinusDestinationColor,
                                      BlendFactor::SourceAlphaSaturate};

// The first 16 problems are kept, the 17th is replaced by "more problems", and from then on the
// size matches neither test, so further ones are dropped.
void note(Description& d, std::string problem) {
  if (d.problems.size() < kMaxProblems)
    d.problems.push_back(std::move(problem));
  else if (d.problems.size() == kMaxProblems)
    d.problems.emplace_back("more problems");
}

// Returns a view into the same characters, not a copy, so it lives only as long as the text behind
// it. Text of blanks alone gives an empty view.
std::string_view trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// A <real> or <integer> whose whole text is a number; nullopt for other elements or text.
std::optional<double> number(const pugi::xml_node& value) {
  const std::string_view type = value.name();
  // The element's type counts, not just its text: a <string> holding 5 is refused here.
  if (type != "real" && type != "integer") return std::nullopt;
  const std::string_view text = trimmed(value.child_value());
  return engine::parseDouble(text);
}

// A key for a message, cut short: a hostile file may use very long ones.
std::string shown(std::string_view key) {
  // Hides the outer kLongest, which is in seconds, within this function. A key of 41 characters is
  // shown as its first 40 and three dots.
  constexpr size_t kLongest = 40;
  return key.size() <= kLongest ? std::string(key) : std::string(key.substr(0, kLongest)) + "...";
}

std::string shown(double value) {
  return engine::shortestText(value);
}

// A number checked against [low, high]: nullopt (noted) when it is not a finite number, else clamped (noted
// when it had to be).
std::optional<double> checkedNumber(Description& d, std::string_view key, const pugi::xml_node& value,
                                    double low, double high) {
  const std::optional<double> read = number(value);
  // Comes before the clamp, which would turn an infinity into a plausible bound and let a NaN
  // through unchanged.
  if (!read || !std::isfinite(*read)) {
    note(d, shown(key) + " is not a number");
    return std::nullopt;
  }
  // A startParticleSize of 5000 becomes 2048 and is noted; one of exactly 2048 passes without a
  // note.
  const double clamped = std::clamp(*read, low, high);
  if (clamped != *read) note(d, shown(key) + " " + shown(*read) + " clamped to " + shown(clamped));
  return clamped;
}

// Clamps first and converts after, so the cast to int cannot overflow. The fraction is cut off
// towards zero without a note: 99.9 gives 99.
std::optional<int> checkedInteger(Description& d, std::string_view key, const pugi::xml_node& value, int low,
                                  int high) {
  const std::optional<double> read = checkedNumber(d, key, value, low, high);
  if (!read) return std::nullopt;
  return static_cast<int>(*read);
}

// Matches the number against the enumerators' own values. Nothing is clamped here, since the
// nearest number would be an unrelated factor; a value that matches none gives nullopt and the
// caller keeps its default.
std::optional<BlendFactor> blendFactor(Description& d, std::string_view key, const pugi::xml_node& value) {
  const std::optional<double> read = number(value);
  for (const BlendFactor factor : kBlendFactors)
    if (read && *read == static_cast<double>(factor)) return factor;
  // The key needs no shortening: readKey calls this only for its two fixed blend keys.
  note(d, std::string(key) + " is not a blend factor");
  return std::nullopt;
}

// Each byte's value as a base64 digit; kNotDigit for the others.
constexpr uint8_t kNotDigit = 0xff;
// Filled at compile time, with an entry for every byte value, so decodeBase64 can look up any
// character without a range test. 'A' gives 0, 'a' 26, '0' 52 and '/' 63.
constexpr std::array<uint8_t, 256> kBase64Digits = [] {
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::array<uint8_t, 256> digits{};
  digits.fill(kNotDigit);
  for (size_t i = 0; i < kAlphabet.size(); ++i)
    digits[static_cast<uint8_t>(kAlphabet[i])] = static_cast<uint8_t>(i);
  return digits;
}();

// Base64 with any blanks between the characters and optional padding; nullopt on any other character or
// when the result would pass `limit` bytes.
std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text, size_t limit) {
  std::vector<uint8_t> bytes;
  // Only a first guess at the size, three bytes for four characters, and capped so that long text
  // cannot reserve more than the limit.
  bytes.reserve(std::min(limit, text.size() / 4 * 3));
  // The low `count` bits of `bits` are those read but not yet written out as a byte.
  uint32_t bits = 0;
  int count = 0;
  bool padded = false;
  for (const char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    if (c == '=') {
      // Padding adds no bits, and its amount is not checked; it only forbids digits after it.
      padded = true;
      continue;
    }
    const uint8_t digit = kBase64Digits[static_cast<uint8_t>(c)];
    if (digit == kNotDigit || padded) return std::nullopt;
    // Each digit brings six bits, and a byte leaves as soon as eight are there. For "TWFu" the
    // digits are 19, 22, 5 and 46: after W there are 12 bits worth 1238, whose top eight are 77,
    // 'M', and the low four, 6, stay; F then gives 97, 'a', and u gives 110, 'n'.
    bits = (bits << 6) | digit;
    if ((count += 6) >= 8) {
      count -= 8;
      // Tested before the push, so a result of exactly `limit` bytes is still accepted.
      if (bytes.size() == limit) return std::nullopt;
      bytes.push_back(static_cast<uint8_t>(bits >> count));
      // Drops the bits just written, so that `bits` stays small however long the text is.
      bits &= (1u << count) - 1;
    }
  }
  // Fewer than eight bits may be left over when the text ends; they make no byte and are dropped.
  return bytes;
}

// The two bytes are the fixed mark every gzip stream begins with.
bool isGzip(const std::vector<uint8_t>& data) {
  return data.size() >= 2 && data[0] == 0x1f && data[1] == 0x8b;
}

// A zlib stream has no fixed mark: the low half of its first byte names the method, and the first
// two bytes read as one big-endian number must divide by 31. 0x78 0x9c is 30876, or 996 times 31.
// A plain PNG starts with 0x89, whose low half is 9, so it is not taken for zlib.
bool isZlib(const std::vector<uint8_t>& data) {
  return data.size() >= 2 && (data[0] & 0x0f) == Z_DEFLATED && ((data[0] << 8) | data[1]) % 31 == 0;
}

// Inflates a gzip or zlib stream, stopping with nullopt past `limit` bytes (a decompression bomb).
std::optional<std::vector<uint8_t>> inflateBounded(const std::vector<uint8_t>& data, size_t limit) {
  // Zeroed because zlib reads the allocator fields on init; null there selects its own allocator.
  z_stream stream{};
  // 32 added to the window bits: zlib recognises gzip and zlib headers alike.
  if (inflateInit2(&stream, MAX_WBITS + 32) != Z_OK) return std::nullopt;
  std::vector<uint8_t> out;
  std::array<uint8_t, 64 * 1024> chunk{};
  // zlib declares its input pointer without const but does not write through it.
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = chunk.data();
    stream.avail_out = static_cast<uInt>(chunk.size());
    // One call yields at most a chunk of 64 KiB, and the limit is tested before the chunk is
    // appended, so `out` itself never passes it however strongly the data was packed.
    status = inflate(&stream, Z_NO_FLUSH);
    const size_t produced = chunk.size() - stream.avail_out;
    if (out.size() + produced > limit || (status != Z_OK && status != Z_STREAM_END)) {
      // Needed when the chunk that crosses the limit is also the last: the status would otherwise
      // be Z_STREAM_END and pass the final test.
      status = Z_DATA_ERROR;
      break;
    }
    out.insert(out.end(), chunk.begin(), chunk.begin() + static_cast<ptrdiff_t>(produced));
    // Input all used and nothing more produced: a truncated stream.
    if (status == Z_OK && stream.avail_in == 0 && produced == 0) status = Z_DATA_ERROR;
  }
  // Both the break and the normal end of the loop lead here, so zlib's state is released before
  // the result is judged.
  inflateEnd(&stream);
  // Only Z_STREAM_END means that the whole stream came out and its checksum agreed.
  if (status != Z_STREAM_END) return std::nullopt;
  return out;
}

// The bytes are widened before shifting, since a high first byte shifted as a plain int would run
// into the sign bit. 00 00 08 00 gives 2048. The caller must make sure that four bytes are there.
uint32_t bigEndian(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// A PNG whose header gives a size within bounds, so that decoding it cannot ask for absurd memory.
bool isReasonablePng(const std::vector<uint8_t>& data) {
  constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // 8 + 4 + 4 + 4 + 4 bytes. The size test against it is what allows the fixed offsets 12, 16 and
  // 20 below.
  constexpr size_t kHeaderEnd = 24;  // signature, IHDR length and type, width, height
  if (data.size() < kHeaderEnd || !std::equal(std::begin(kSignature), std::end(kSignature), data.begin()))
    return false;
  // The format puts IHDR first, so its type stands after the 8 bytes of signature and 4 of length.
  if (std::string_view(reinterpret_cast<const char*>(&data[12]), 4) != "IHDR") return false;
  const uint32_t width = bigEndian(&data[16]), height = bigEndian(&data[20]);
  // The sides are unsigned, so a huge value in the header stays huge and fails instead of turning
  // negative.
  return width >= 1 && height >= 1 && width <= kMaxTextureSide && height <= kMaxTextureSide;
}

// The stages run from cheap to costly: length of the text, base64, inflating if packed, then the
// picture's header. A failure at any of them adds one note and leaves texturePng as it was.
void readEmbeddedTexture(Description& d, std::string_view base64) {
  // Exporters write an empty value when the texture is a file of its own.
  if (trimmed(base64).empty()) return;
  // Four characters make three bytes; blanks may add some more, never twice as many.
  if (base64.size() > 2 * kMaxTextureBytes) {
    note(d, "textureImageData is too large");
    return;
  }
  std::optional<std::vector<uint8_t>> data = decodeBase64(base64, kMaxTextureBytes);
  if (!data) {
    note(d, "textureImageData is not base64");
    return;
  }
  // The packing is told from the bytes themselves; a plain PNG matches neither test and goes
  // straight to the header check.
  if (isGzip(*data) || isZlib(*data)) {
    data = inflateBounded(*data, kMaxTextureBytes);
    if (!data) {
      note(d, "textureImageData does not inflate (broken, or larger than " +
                  std::to_string(kMaxTextureBytes >> 20) + " MiB)");
      return;
    }
  }
  if (!isReasonablePng(*data)) {
    note(d, "textureImageData is not a PNG of at most " + std::to_string(kMaxTextureSide) + " pixels a side");
    return;
  }
  d.texturePng = std::move(*data);
}

// Reads one key's value into the description; false for a key nobody knows.
bool readKey(Description& d, std::string_view key, const pugi::xml_node& value) {
  for (const NumberKey& k : kNumberKeys) {
    if (key != k.key) continue;
    // A refused value leaves the field at what it held, but the key still counts as known, so that
    // the caller does not add an "unknown key" to the note already made.
    if (const auto read = checkedNumber(d, key, value, k.low, k.high)) k.value(d) = static_cast<float>(*read);
    return true;
  }
  if (key == "maxParticles") {
    if (const auto read = checkedInteger(d, key, value, 0, kMaxParticles)) d.maxParticles = *read;
  } else if (key == "emitterType") {
    // The bounds 0 and 1 are what make the cast valid: they are the enumerators Gravity and Radius
    // in order, so an emitterType of 7 becomes Radius. A new mode needs a wider bound here.
    if (const auto read = checkedInteger(d, key, value, 0, 1)) d.mode = static_cast<EmitterMode>(*read);
  } else if (key == "positionType") {
    // As above, 0 to 2 must stay in step with the order Free, Relative, Grouped.
    if (const auto read = checkedInteger(d, key, value, 0, 2))
      d.positionType = static_cast<PositionType>(*read);
  } else if (key == "blendFuncSource") {
    if (const auto read = blendFactor(d, key, value)) d.blend.source = *read;
  } else if (key == "blendFuncDestination") {
    if (const auto read = blendFactor(d, key, value)) d.blend.destination = *read;
  } else if (key == "textureFileName" || key == "textureImageData") {
    if (std::string_view(value.name()) != "string") {
      note(d, std::string(key) + " is not a string");
    } else if (key == "textureFileName") {
      // Copied into a string of its own, as the view points into the XML document, which goes when
      // parsing ends.
      d.textureFile = trimmed(value.child_value());
    } else {
      readEmbeddedTexture(d, value.child_value());
    }
  } else {
    // A key on the ignored list counts as known, and its value is not looked at.
    return std::find(std::begin(kIgnoredKeys), std::end(kIgnoredKeys), key) != std::end(kIgnoredKeys);
  }
  return true;
}

}  // namespace

// Always returns a description: failures show only in `problems`, and what was not read keeps its
// default. Keys are taken in file order, so when one is repeated the last acceptable value wins.
ParticleDescription parseParticleDescription(std::string_view xml) {
  Description d;
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
  // A missing child gives a null node whose own children are null too, so one test of `dict`
  // covers both steps.
  const pugi::xml_node dict = document.child("plist").child("dict");
  if (!parsed || !dict) {
    note(d, parsed ? "not a property list" : std::string("not XML: ") + parsed.description());
    return d;
  }
  // These tell whether the key was there, not whether its value was accepted; a refused one
  // already has its own note.
  bool hasMaxParticles = false, hasLifespan = false;
  for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
    const std::string_view name = trimmed(key.child_value());
    // The value is the next element after the key; text and comments in between are stepped over.
    pugi::xml_node value = key.next_sibling();
    while (value && value.type() != pugi::node_element) value = value.next_sibling();
    // Two keys in a row mean that the first lacks a value. The second is not lost, because the
    // loop moves from key to key and takes it next.
    if (!value || std::string_view(value.name()) == "key") {
      note(d, "key " + shown(name) + " has no value");
      continue;
    }
    if (!readKey(d, name, value)) note(d, "unknown key " + shown(name));
    hasMaxParticles |= name == "maxParticles";
    hasLifespan |= name == "particleLifespan";
  }
  if (!hasMaxParticles) note(d, "maxParticles missing");
  if (!hasLifespan) note(d, "particleLifespan missing");
  // Also reached when embedded data was refused, so such a file gets both notes.
  if (d.textureFile.empty() && d.texturePng.empty()) note(d, "no texture");
  return d;
}

std::string describeProblems(const std::string& file, const std::vector<std::string>& problems) {
  std::string text = "particle description '" + file + "':";
  // Only the first problem follows the colon directly: two of them read as "particle description
  // 'x.plist': a; b".
  for (size_t i = 0; i < problems.size(); ++i) text += (i ? "; " : " ") + problems[i];
  return text;
}

}  // namespace engine
