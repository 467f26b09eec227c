// The game's program that the end-to-end tests run as a child, and how long one run may take.
#pragma once

#include <chrono>

namespace acceptance {

#ifdef INLAY_BINARY
inline constexpr const char* kInlay = INLAY_BINARY;
#else
inline constexpr const char* kInlay = nullptr;
#endif
inline constexpr const char* kNoInlay = "INLAY_BINARY is not defined: the inlay program is not built, so it cannot be run";

// Generous for a run of a few hundred frames, even under the sanitizers.
inline constexpr std::chrono::seconds kRunLimit{120};

}  // namespace acceptance
