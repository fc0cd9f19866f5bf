// Stack Blur: a radius-independent, integer-only blur of an RGBA pixel buffer, in place.
//
// Many lines are blurred side by side in vector registers: the row pass takes several rows at once, the
// column pass a strip of neighbouring columns, which reads memory row by row instead of jumping a whole
// row for every pixel. The result equals the classic one-line-at-a-time Stack Blur bit for bit.
//   stackblur(pixels, width, height, 30);          // on the calling thread
//   stackblurParallel(pixels, width, height, 30);  // the passes' shares on the engine's worker threads
#pragma once

#include <cstdint>

// Blurs an RGBA buffer (rows one after another, width × 4 bytes each) in place; does nothing unless
// 2 <= radius <= 254.
void stackblur(unsigned char* pixels, unsigned width, unsigned height, unsigned radius);

// The same, with each pass cut into `threads` shares that run on the worker threads and this one (0: a
// share for each of them).
void stackblurParallel(unsigned char* pixels, unsigned width, unsigned height, unsigned radius,
                       unsigned threads = 0);

// One pass over one share of the image: pass 1 blurs rows [k·h/n, (k+1)·h/n) of `pixels` into
// `scratch` (an image of the same size), pass 2 columns [k·w/n, (k+1)·w/n) of `scratch` back into
// `pixels`. Shares of one pass may run in parallel; pass 2 starts after all of pass 1.
void stackblurJob(unsigned char* pixels, unsigned char* scratch, unsigned width, unsigned height,
                  unsigned radius, unsigned shares, unsigned share, int pass);

// The published per-radius multiplier and shift: (sum × multiplier) >> shift divides a weighted sum by
// (radius + 1)².
uint16_t stackblurMultiplier(unsigned radius);
uint8_t stackblurShift(unsigned radius);
