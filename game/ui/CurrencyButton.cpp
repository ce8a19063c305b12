/*
 * Builds a button with an empty caption and lays a picture and an amount text side by side on it.
 */
#include "game/ui/CurrencyButton.hpp"

namespace game::widgets {

namespace {
constexpr float kInset = 8;
}  // namespace

engine::Button* CurrencyButton(engine::Transform* parent, const std::string& name, const std::string& icon,
                               engine::Vector2 centre, const CurrencyLook& look, std::function<void()> onClick,
                               engine::Text*& amount) {
  engine::Button* b = TextButton(parent, name, "", centre, look.size, std::move(onClick), look.colour);
  const float left = -look.size.x * 0.5f + kInset;
  Picture(&b->transform(), "Icon", icon, {left + look.iconSize * 0.5f, look.rowY}, {look.iconSize, look.iconSize});
  // Three insets: left of the icon, between icon and text, and right of the text. A 120 wide
  // button with a 32 icon leaves 64 for the text.
  const float textWidth = look.size.x - look.iconSize - 3 * kInset;
  amount = Label(&b->transform(), "Amount", "", {left + look.iconSize + kInset + textWidth * 0.5f, look.rowY},
                 {textWidth, look.fontSize * 1.3f}, look.fontSize);
  amount->bold = true;
  return b;
}

}  // namespace game::widgets
