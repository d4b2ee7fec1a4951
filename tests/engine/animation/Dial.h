/*
 * A component that takes animated values of several kinds and records what reaches it: calls go
 * into notes in order, and reported field changes into a count.
 */
#pragma once

#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"

namespace Testing {

/// Something to animate.
struct Dial : Vantel::Component {
    static void Describe(Vantel::Type<Dial>& type);

    void Note(const std::string& text) { notes.push_back(text); }
    // Lets a test show that setting an unchanged value reports nothing.
    void OnFieldsChanged() override { ++writes; }

    float level = 0;
    Vantel::Color tint;
    std::string label;
    Vantel::Event<> onPress;
    std::vector<std::string> notes;
    int writes = 0;
};

} // namespace Testing
