#pragma once

#include <string>

#include "trainer/screens/GameScreen.h"

namespace Vantel {
class Text;
}

namespace KavrenTrainer {

/// Takes the game's place when its settings or its theme are unusable. It needs nothing of a theme itself.
class FailureScreen final : public GameScreen {
public:
    static void Describe(Vantel::Type<FailureScreen>& type);

    void SetReason(const std::string& reason);

private:
    Vantel::Handle<Vantel::Text> _reason;
};

} // namespace KavrenTrainer
