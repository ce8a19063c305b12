// The floating damage number drawn at the match start with every glyph it may show, in both its
// colours (a hit taken, a hit dealt), in a frame
// that is never presented. On SDL's software renderer a glyph's first copy onto the screen sets
// its blit up, which asks the heap; drawn once here, the digits a fight's hits bring up one by
// one (a first 0 late in a match) are drawn without allocating.
#pragma once

namespace game {

// Only where frames are drawn: in a window, or headless once a frame was drawn (a screenshot).
void WarmUpNumbers();

}  // namespace game
