// The game's first Stack Blur, one line at a time: the reference that the fast one must equal bit for bit
// and beat in speed.
#pragma once

namespace reference {

// Blurs an RGBA buffer in place, rows then columns; does nothing unless 2 <= radius <= 254.
void stackblur(unsigned char* pixels, unsigned width, unsigned height, unsigned radius);

}  // namespace reference
