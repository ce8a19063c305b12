// A one-line text entry. A press on it focuses it; while focused, typed text is appended and
// Backspace removes the last character. Return, or a press anywhere else, ends the edit; Return
// also submits it (a form's OK).
#pragma once

#include <string>

#include "engine/ui/Selectable.hpp"
#include "engine/ui/UIEvent.hpp"

namespace engine {

class Text;

class InputField final : public Selectable {
 public:
  ~InputField() override;

  std::string text;
  int characterLimit = 0;  // characters (not bytes); 0 = no limit
  Text* textComponent = nullptr;  // shows the text (with a caret while focused)
  Text* placeholder = nullptr;    // shown while the text is empty and the field not focused
  UIEvent<const std::string&> onValueChanged;
  UIEvent<const std::string&> onEndEdit;
  // Return pressed while focused, after the edit has ended.
  UIEvent<const std::string&> onSubmit;

  [[nodiscard]] bool isFocused() const { return focused_ == this; }
  void ActivateInputField();
  // Ends the edit (onEndEdit) if this field has the focus.
  void DeactivateInputField();
  // Sets the text without typing (no listeners run).
  void SetTextWithoutNotify(const std::string& value) { text = value; }

  void OnLayoutDone() override;
  void OnDisable() override;

  // The field that has the focus, or null.
  [[nodiscard]] static InputField* focused() { return focused_; }
  // Applies this frame's typing to the focused field (the UISystem calls it once a frame).
  static void ProcessKeyboard();

 protected:
  void Pressed(const PointerEventData& data) override;

 private:
  void Type(const std::string& typed);
  void Backspace();
  std::string shown_;
  static inline InputField* focused_ = nullptr;
};

}  // namespace engine
