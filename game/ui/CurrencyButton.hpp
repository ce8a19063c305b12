// A buy control of the shops and the hero screen: a currency picture and an amount on a button.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.hpp"
#include "game/core/look/Widgets.hpp"

namespace game::widgets {

struct CurrencyLook {
  engine::Vector2 size;
  float iconSize;
  float fontSize;
  engine::Color colour = colors::kButton;
  float rowY = 0;  // the height of the picture and the amount inside the button
};

// `amount` gets the button's amount text (empty until the caller writes it).
engine::Button* CurrencyButton(engine::Transform* parent, const std::string& name, const std::string& icon,
                               engine::Vector2 centre, const CurrencyLook& look, std::function<void()> onClick,
                               engine::Text*& amount);

}  // namespace game::widgets
