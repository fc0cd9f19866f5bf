// Lookups over the stroke tables that treat capitals, small letters and numbers alike.
#include "tracing/stroke_tables.h"

#include <span>

namespace tracing {

namespace {

// The stroke-end row of an item; empty for an item outside the table.
std::span<const int32_t> endRow(Kind kind, int item) {
  if (item < 1 || item > itemCount(kind)) return {};
  switch (kind) {
    case Kind::Capital:
      return lineBrek1[item];
    case Kind::Small:
      return lineBrek[item];
    case Kind::Number:
      return lineBrek2[item];
  }
  return {};
}

}  // namespace

int itemCount(Kind kind) {
  return kind == Kind::Number ? 20 : 26;
}

int strokeCount(Kind kind, int item) {
  if (item < 1 || item > itemCount(kind)) return 0;
  switch (kind) {
    case Kind::Capital:
      return subLine1[item];
    case Kind::Small:
      return subLine[item];
    case Kind::Number:
      return subLine2[item];
  }
  return 0;
}

int strokeEnd(Kind kind, int item, int stroke) {
  const auto row = endRow(kind, item);
  if (stroke < 1 || stroke > strokeCount(kind, item)) return 0;
  return row[stroke - 1];
}

int strokeSegments(Kind kind, int item, int stroke) {
  return strokeEnd(kind, item, stroke) - strokeEnd(kind, item, stroke - 1);
}

int segmentTotal(Kind kind, int item) {
  return strokeEnd(kind, item, strokeCount(kind, item));
}

}  // namespace tracing
