#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace Vantel {

/// The working part of a connect screen: while it is shown it searches, and offers each device as a row to tap.
class WearableConnectPanel final : public Component {
public:
    static void Describe(Type<WearableConnectPanel>& type);

    void Show();
    /// Ends the search.
    void Hide();

private:
    void OnCreate() override;
    void Refresh();

    Handle<Transform> _list;
    /// It has a `Button`, and its first `Text` takes the device's name.
    Shared<Template> _rowTemplate;

    // At most one of these is active.
    Handle<SceneObject> _whileSearching;
    /// In place of `_whileSearching` when the search is for a device whose connection was lost. May be empty.
    Handle<SceneObject> _whileLost;
    Handle<SceneObject> _whileChoosing;
    Handle<SceneObject> _whileConnecting;
    Handle<SceneObject> _whileConnected;
};

} // namespace Vantel
