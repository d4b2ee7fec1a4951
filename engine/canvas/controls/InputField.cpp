/*
 * Edits a string through the keyboard while the field is open. Each step takes the typed keys
 * first and then checks whether to leave, so characters that arrive in the same frame as Enter
 * still count. Every change of text or editing state ends in `Show`, which brings label,
 * placeholder and caret into line.
 */
#include "engine/canvas/controls/InputField.h"

#include "engine/canvas/Canvases.h"
#include "engine/canvas/text/Unicode.h"
#include "engine/input/Input.h"
#include "engine/reflect/Type.h"

namespace Vantel {

void InputField::Describe(Type<InputField>& type) {
    type.Base<Control>();
    type.Field("text", &InputField::_text);
    type.Field("maxLength", &InputField::_maxLength);
    type.Field("label", &InputField::_label);
    type.Field("placeholder", &InputField::_placeholder);
    type.Field("caret", &InputField::_caret);
    type.Event("OnValueChanged", &InputField::OnValueChanged);
    type.Event("OnEndEdit", &InputField::OnEndEdit);
    type.Operation("SetText", &InputField::SetText);
}
VANTEL_TYPE(InputField);

void InputField::SetText(std::string text) {
    if (text == _text) return;
    // Copied, not moved, because the event below still needs the text.
    _text = text;
    Show();
    OnValueChanged.Raise(text);
}

void InputField::OnStep() {
    Control::OnStep();
    if (!_editing) return;
    TakeKeys();
    if (!WantsToLeave()) return;
    // Editing is over before the event is raised, so a listener already finds the field closed.
    SetEditing(false);
    OnEndEdit.Raise(std::string{_text});
}

void InputField::OnDisable() {
    Control::OnDisable();
    // Closes the keyboard without raising `OnEndEdit`.
    SetEditing(false);
}

void InputField::SetEditing(bool editing) {
    if (_editing == editing) return;
    _editing = editing;
    Input::SetKeyboardOpen(editing);
    Show();
}

bool InputField::WantsToLeave() const {
    if (!Interactable() || Input::KeyPressed(Key::Enter) || Input::KeyPressed(Key::Escape)) return true;
    // A press on the field's own object keeps it open; the hit test decides what lies under the
    // pointer.
    return Input::PointerPressed() && Canvases::HitTest(Input::PointerPosition()).PressTarget().Get() != &Object();
}

void InputField::TakeKeys() {
    // Works on code points, so that backspace removes a whole "é" and not one of its two bytes.
    std::u32string characters = DecodeUtf8(_text);
    if (Input::KeyPressed(Key::Backspace) && !characters.empty()) characters.pop_back();
    for (const char32_t typed : DecodeUtf8(Input::TypedText())) {
        // Drops control characters such as line breaks. A text that is already too long is not
        // cut, it just takes no more.
        if (typed >= ' ' && characters.size() < _maxLength) characters += typed;
    }
    SetText(EncodeUtf8(characters));
}

void InputField::Show() {
    if (_placeholder) _placeholder->SetActive(_text.empty() && !_editing);
    if (!_label) return;
    _label->SetText(_text);
    if (!_caret) return;
    _caret->Object().SetActive(_editing);
    // Has to follow the label's new text, since the caret goes to the last position of that
    // layout.
    if (_editing) _caret->SetLocalPosition({_label->Layout().characters.back().caret.x, _caret->LocalPosition().y, 0});
}

} // namespace Vantel
