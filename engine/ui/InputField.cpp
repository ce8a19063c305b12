// Text entry editing. Characters are counted as UTF-8 code points, so Backspace never splits one.
#include "engine/ui/InputField.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Text.hpp"

namespace engine {

namespace {
// UTF-8 bytes of the form 10xxxxxx continue a character, so counting the other bytes counts code
// points: "é" is C3 A9 and counts as one.
bool Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
int CodePoints(const std::string& s) {
  int n = 0;
  for (char c : s) n += Continuation(c) ? 0 : 1;
  return n;
}
}  // namespace

InputField::~InputField() {
  // Leaves no dangling focus for ProcessKeyboard to follow; onEndEdit is not invoked here.
  if (focused_ == this) focused_ = nullptr;
}

void InputField::ActivateInputField() {
  if (focused_ == this || !interactable) return;
  if (focused_ != nullptr) focused_->DeactivateInputField();
  focused_ = this;
}

void InputField::DeactivateInputField() {
  if (focused_ != this) return;
  // Cleared before the listeners run, so they see the field unfocused and a repeated call from
  // them returns at the check above.
  focused_ = nullptr;
  onEndEdit.Invoke(text);
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::Pressed(const PointerEventData&) { ActivateInputField(); }

void InputField::Type(const std::string& typed) {
  for (std::size_t i = 0; i < typed.size();) {
    std::size_t len = 1;
    while (i + len < typed.size() && Continuation(typed[i + len])) ++len;
    // Counted again for each character: with a limit of 3, typing "cd" after "ab" keeps "c" and
    // drops "d". Text already over the limit is not shortened.
    if (characterLimit > 0 && CodePoints(text) >= characterLimit) break;
    text.append(typed, i, len);
    i += len;
  }
}

// Removes trailing continuation bytes, then the lead byte before them. Empty text stays empty.
void InputField::Backspace() {
  while (!text.empty() && Continuation(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

void InputField::ProcessKeyboard() {
  InputField* f = focused_;
  if (f == nullptr) return;
  if (!f->isActiveAndEnabled()) {
    f->DeactivateInputField();
    return;
  }
  const bool typed = !Input::textTyped().empty();
  const bool erased = Input::GetKeyDown(KeyCode::Backspace);
  if (typed || erased) {
    // Typing is applied before Backspace and the result compared, so a character typed and erased
    // in one frame raises no onValueChanged.
    const std::string old = f->text;
    if (typed) f->Type(Input::textTyped());
    if (erased) f->Backspace();
    if (f->text != old) f->onValueChanged.Invoke(f->text);
  }
  if (Input::GetKeyDown(KeyCode::Return)) {
    // Clears focused_, which is why the field is held in f for the submit that follows.
    f->DeactivateInputField();
    f->onSubmit.Invoke(f->text);
  }
}

void InputField::OnLayoutDone() {
  if (textComponent != nullptr) {
    // Assign only on change, so the shown string keeps its cached raster.
    shown_ = text;
    if (isFocused()) shown_ += '|';
    if (textComponent->text != shown_) textComponent->text = shown_;
  }
  if (placeholder != nullptr) placeholder->SetEnabled(text.empty() && !isFocused());
  Selectable::OnLayoutDone();
}

}  // namespace engine
