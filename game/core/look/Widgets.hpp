// Building blocks for the game's screens, so every screen is made of the same few controls with
// the same look: panels, labels, images and buttons placed in 1280 x 720 reference units.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Math.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace game::widgets {

// The house colours.
namespace colors {
inline constexpr engine::Color kPanel{0.10f, 0.12f, 0.18f, 1};  // opaque: nothing beneath shows
inline constexpr engine::Color kShade{0, 0, 0, 0.55f};
inline constexpr engine::Color kButton{1, 1, 1, 1};  // the button art as drawn
inline constexpr engine::Color kButtonCool{0.55f, 0.75f, 1.0f, 1};
inline constexpr engine::Color kAccent{0.95f, 0.70f, 0.20f, 1};
inline constexpr engine::Color kText{0.96f, 0.96f, 0.98f, 1};
inline constexpr engine::Color kMuted{0.65f, 0.68f, 0.75f, 1};
inline constexpr engine::Color kOutline{0.05f, 0.06f, 0.10f, 0.9f};  // around texts over the battlefield
}  // namespace colors

// The least share of a health bar its fill shows while any health is left: a hero with a sliver
// of HP never reads as empty.
inline constexpr float kBarSliver = 0.03f;

// An empty control at a position (its centre, relative to the parent's centre) and a size.
engine::GameObject* Node(engine::Transform* parent, const std::string& name, engine::Vector2 centre,
                         engine::Vector2 size);
// A control stretched over its whole parent.
engine::GameObject* FullScreen(engine::Transform* parent, const std::string& name);
engine::Image* Panel(engine::Transform* parent, const std::string& name, engine::Vector2 centre, engine::Vector2 size,
                     engine::Color color = colors::kPanel);
engine::Image* Picture(engine::Transform* parent, const std::string& name, const std::string& sprite,
                       engine::Vector2 centre, engine::Vector2 size);
engine::Text* Label(engine::Transform* parent, const std::string& name, const std::string& text,
                    engine::Vector2 centre, engine::Vector2 size, float fontSize = 28,
                    engine::Color color = colors::kText);
// A button with a label; the click runs onClick (after the click sound, when there is a screen root).
engine::Button* TextButton(engine::Transform* parent, const std::string& name, const std::string& label,
                           engine::Vector2 centre, engine::Vector2 size, std::function<void()> onClick,
                           engine::Color color = colors::kButton);
// A button showing an image.
engine::Button* IconButton(engine::Transform* parent, const std::string& name, const std::string& sprite,
                           engine::Vector2 centre, engine::Vector2 size, std::function<void()> onClick);

// Places the shown ones of `controls` side by side on the line y, `spacing` apart centre to
// centre, the row centred on x = 0: a panel's buttons laid out for the ones it shows.
void LayOutRow(std::span<engine::Component* const> controls, float y, float spacing);

}  // namespace game::widgets
