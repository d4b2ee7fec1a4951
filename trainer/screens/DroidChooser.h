#pragma once

#include <string>

#include "trainer/screens/GameScreen.h"

namespace KavrenTrainer {

/// Lets the player choose a side.
class DroidChooser final : public GameScreen {
public:
    static void Describe(Vantel::Type<DroidChooser>& type);

    /// "light" is Kavren and "dark" is Dravik. Throws for any other name.
    void OnDroidChoice(const std::string& buttonName);

private:
    Vantel::Handle<Vantel::SceneObject> parentObject;
};

} // namespace KavrenTrainer
