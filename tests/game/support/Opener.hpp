// The three ways a computer hero opens a match, by the walk its level sets: straight at the user's
// hero 8 ahead, slanted by the queued slant of 3, or standing.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Math.hpp"

namespace gametest {

enum class Opener { Straight, Wavy, Waiting };

inline void ExpectOpener(const engine::Vector3& dir, Opener opener) {
  switch (opener) {
    case Opener::Straight: EXPECT_FLOAT_EQ(dir.x, 8); EXPECT_EQ(dir.y, 0); break;
    case Opener::Wavy: EXPECT_EQ(dir.y, 3); break;
    case Opener::Waiting: EXPECT_EQ(dir.x, 0); EXPECT_EQ(dir.y, 0); break;
  }
}

}  // namespace gametest
