// Stack Blur: a radius-independent, integer-only blur of an RGBA pixel buffer, in place.
#pragma once

#include <cstdint>

// Blurs an RGBA buffer (rows one after another, width × 4 bytes each) in place; does nothing unless
// 2 <= radius <= 254.
void stackblur(unsigned char* pixels, unsigned width, unsigned height, unsigned radius);

// One pass over one share of the image: pass 1 blurs rows [k·h/n, (k+1)·h/n), pass 2 columns
// [k·w/n, (k+1)·w/n). `stack` holds (2 × radius + 1) × 4 bytes. Shares of one pass may run in parallel.
void stackblurJob(unsigned char* pixels, unsigned width, unsigned height, unsigned radius, unsigned shares,
                  unsigned share, int pass, unsigned char* stack);

// The published per-radius multiplier and shift: (sum × multiplier) >> shift divides a weighted sum by
// (radius + 1)².
uint16_t stackblurMultiplier(unsigned radius);
uint8_t stackblurShift(unsigned radius);
