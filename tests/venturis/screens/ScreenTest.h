#pragma once

#include "engine/animation/Animator.h"
#include "engine/reflect/Type.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingJava.h"
#include "venturis/droids/DroidModel.h"

namespace Testing {

/// Notes what a screen's events say: bind them with `{call: Say, with: word}`.
class Witness final : public Vantel::Component {
public:
    static void Describe(Vantel::Type<Witness>& type) { type.Operation("Say", &Witness::Say); }

    void Say(const std::string& word) { Words.push_back(word); }

    static inline std::vector<std::string> Words;
};

class ScreenTest : public EngineTest {
protected:
    /// What a screen leaves in the process, a test starts without.
    ScreenTest() {
        Witness::Words.clear();
        Pelmar::Venturis::DroidModel::SelectedDroid.clear();
        engine->Attach<Vantel::JavaRuntime>(java);
    }
    ~ScreenTest() override { StopEngine(); }

    /// Makes a screen that is fully faded in and has a witness, from the members of a YAML flow map.
    template <class T>
    Vantel::Handle<T> Open(std::string_view members) {
        const std::string yaml =
            fmt::format("{{RectTransform: {{}}, CanvasGroup: {{}}, Testing.Witness: {{}}, {}}}", members);
        return Make(yaml)->template GetComponent<T>();
    }

    /// What has been said since the last call.
    static std::vector<std::string> Said() { return std::exchange(Witness::Words, {}); }

    void SetGranted(bool granted) {
        java.Answer("com.pelmarwerk.core.permission.NativePermission.isPermissionGranted", granted);
    }

    RecordingJava java;
};

} // namespace Testing
