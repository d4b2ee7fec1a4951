#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Layer.h"

namespace Vantel {

class Component;
class Transform;

enum class Inactive { Skip, Include };

/// A named node of a scene. It owns its components, of which the first is always its transform, and its children.
class SceneObject final : public Tracked {
public:
    static void Describe(Type<SceneObject>& type);

    /// Makes an empty object under `parent` or, without one, in the active scene. Give it a transform of a derived
    /// kind, such as a rectangle, where it needs one.
    static Handle<SceneObject> Create(std::string name, const Handle<Transform>& parent = {});
    static Handle<SceneObject> Create(std::string name, const Handle<Transform>& parent,
                                      std::unique_ptr<Transform> transform);
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// Whether data may call it so: by its name, or by that of the root of a template that it includes.
    bool AnswersTo(std::string_view name) const;

    const std::string& Tag() const { return _tag; }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }

    /// Its own switch. It counts only while all its ancestors are active too.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Takes effect, for all below it too, at the end of the frame.
    void Destroy();

    Transform& GetTransform() const;

    /// On an active object the creation and enable callbacks run inside this call.
    template <class T, class... Args>
    Handle<T> AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        const Handle<T> handle = component.get();
        Adopt(std::move(component));
        return handle;
    }

    /// `T` is a component class or an interface. Searches include this object, and go depth first.
    template <class T>
    Handle<T> GetComponent() const {
        return First<T>(Components());
    }
    template <class T>
    std::vector<Handle<T>> GetComponents() const {
        return All<T>(Components());
    }
    template <class T>
    Handle<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(ComponentsBelow(inactive));
    }
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(ComponentsBelow(inactive));
    }
    template <class T>
    Handle<T> GetComponentInParent() const {
        const Handle<T> own = GetComponent<T>();
        return own || !_parent ? own : _parent->GetComponentInParent<T>();
    }

    /// The live tree, for walks that call no game code; anything else goes through `Transform`. The parent of a
    /// top-level object is the nameless root that stands for its scene, and only that has none: its handle is empty.
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }
    std::span<const std::unique_ptr<SceneObject>> ChildObjects() const { return _children; }
    Handle<SceneObject> ParentObject() const { return _parent; }

    /// Moves on whenever, here or below, something is moved, switched, added, removed or `Touch`ed, so that what is
    /// derived from a subtree (a canvas's layout) can tell that it is still good.
    std::uint64_t Revision() const { return _revision; }
    void Touch();

private:
    friend class TreeBuilder;
    friend class Transform;
    friend class World;

    SceneObject(std::string name, std::unique_ptr<Transform> transform);
    static std::unique_ptr<SceneObject> Make(std::string name);
    static std::unique_ptr<SceneObject> Make(std::string name, std::unique_ptr<Transform> transform);

    template <class T, class Range>
    static Handle<T> First(const Range& components) {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(&*component)) return match;
        }
        return {};
    }
    template <class T, class Range>
    static std::vector<Handle<T>> All(const Range& components) {
        std::vector<Handle<T>> matches;
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(&*component)) matches.emplace_back(match);
        }
        return matches;
    }

    std::vector<Component*> ComponentsBelow(Inactive inactive) const;
    void CollectComponents(Inactive inactive, std::vector<Component*>& found) const;
    void Adopt(std::unique_ptr<Component> component);
    SceneObject& AddChild(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    void RefreshActivation();
    void PropagateActivation(std::vector<Component*>& affected);

    std::string _name;
    std::vector<std::string> _aliases;
    std::string _tag;
    Layer _layer = Layer::Default;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::uint64_t _revision = 1;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _doomed = false;
    bool _dying = false;
};

} // namespace Vantel
