// Tunes the C library's allocator to the game's needs.
#pragma once

namespace quarvel {

/// Once glibc has seen a decoded picture freed, it serves blocks of that size from its heap, where they stay
/// resident after they are freed. This keeps them out of it. Called before any other thread starts.
void returnLargeBlocksToSystem();

} // namespace quarvel
