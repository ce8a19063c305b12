// The floating damage number drawn at the match start with every glyph it may show, in a frame
// that is never presented. On SDL's software renderer a glyph's first copy onto the screen sets
// its blit up, which asks the heap; drawn once here, the digits a fight's hits bring up one by
// one (a first 0 late in a match) are drawn without allocating.
#pragma once

namespace game {

// In a window only: headless, nothing is drawn but a screenshot.
void WarmUpNumbers();

}  // namespace game
