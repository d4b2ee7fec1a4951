#pragma once

#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Control.h"

namespace Vantel {

/// One line of text that the user types. A click opens the keyboard; Enter, the back key or a press elsewhere ends the
/// editing. The caret stays at the end.
class InputField final : public Control {
public:
    static void Describe(Type<InputField>& type);

    const std::string& GetText() const { return _text; }
    /// Stores first, and raises `OnValueChanged` only on a change.
    void SetText(std::string text);

    Event<std::string> OnValueChanged;
    Event<std::string> OnEndEdit;

private:
    void OnCreate() override { Show(); }
    void OnStep() override;
    void OnDisable() override;
    void HandleClick(const PointerEvent&) override { SetEditing(true); }

    void SetEditing(bool editing);
    bool WantsToLeave() const;
    void TakeKeys();
    void Show();

    std::string _text;
    std::size_t _maxLength = 100; ///< In characters; it limits typing only.
    Handle<Text> _label;
    Handle<SceneObject> _placeholder;
    Handle<RectTransform> _caret; ///< A child of the label.
    bool _editing = false;
};

} // namespace Vantel
