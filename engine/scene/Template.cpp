/*
 * Authored trees are kept as data and turned into objects on demand by TreeBuilder. Load stores
 * the tree and registers Check to run later, while Instantiate builds a fresh copy on each call
 * and moves it to its place.
 */
#include "engine/scene/Template.h"

#include "engine/assets/Bundle.h"
#include "engine/reflect/Type.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/TreeBuilder.h"
#include "engine/scene/World.h"

namespace Vantel {
namespace {

Handle<SceneObject> Build(const Template& source, const Handle<Transform>& parent,
                          const std::function<void(Transform&)>& place) {
    // ActiveRoot makes a scene when none is loaded, so there is a place for the copy even then.
    // Its layer becomes the copy's default.
    SceneObject& under = parent ? parent->Object() : Engine::Get<World>().ActiveRoot();
    return TreeBuilder{source, under.GetLayer()}.MoveUnder(under, place);
}

} // namespace

VANTEL_TYPE(Scene);
VANTEL_TYPE(Template);

void ObjectTree::Load(AssetContent content, ReadContext& context) {
    _root = std::move(content.fields);
    if (context.bundle) _bundle = context.bundle->shared_from_this();
    Types::CheckLater(context, _root, [this] { Check(); });
}

void ObjectTree::Check() const {
    std::vector<std::function<void()>> checks;
    // The builder is named so that its objects live until the checks have run; a temporary would
    // be gone before the loop.
    const TreeBuilder built{*this, Layer::Default, &checks};
    for (const auto& check : checks) check();
}

Handle<SceneObject> Template::Instantiate(const Handle<Transform>& parent) const {
    return Build(*this, parent, {});
}

Handle<SceneObject> Template::Instantiate(Vec3 position, Quat rotation, const Handle<Transform>& parent) const {
    return Build(*this, parent, [&](Transform& transform) {
        transform.SetPosition(position);
        transform.SetRotation(rotation);
    });
}

} // namespace Vantel
