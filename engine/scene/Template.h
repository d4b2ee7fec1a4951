#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Transform.h"

namespace Vantel {

/// An authored tree of objects, with its includes and overrides already worked in by the packer.
class ObjectTree : public Asset {
public:
    void Load(AssetContent content, ReadContext& context) override;
    /// Builds the tree once, without waking it, so that every name in it is tried.
    void Check() const override;

protected:
    friend class TreeBuilder;

    Data _root;
    Shared<Bundle> _bundle;
};

/// What `Scenes::Load` loads. The children of its root become the scene's top-level objects.
class Scene final : public ObjectTree {};

/// One object, with all below it, to be made any number of times.
class Template final : public ObjectTree {
public:
    /// Makes a copy under `parent` or, without one, in the active scene, with the authored local placement. Creation
    /// and enable callbacks run inside the call.
    Handle<SceneObject> Instantiate(const Handle<Transform>& parent = {}) const;

    /// The same at a place in the world, which the copy has before its callbacks run.
    Handle<SceneObject> Instantiate(Vec3 position, Quat rotation, const Handle<Transform>& parent = {}) const;
};

} // namespace Vantel
