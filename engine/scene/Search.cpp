/*
 * Names written in data are resolved here to objects or components, by widening the search outward
 * from the object that holds the name. The string form of FindNearest climbs from parent to
 * parent, FindShallowest searches each subtree and Matches compares the path. The form for data
 * wraps this and reports a miss or an ambiguity at the name itself, and ReadReference calls it
 * with a test for the wanted type. The whole tree must exist and context.object must be set first,
 * as TreeBuilder sees to.
 */
#include "engine/scene/Search.h"

#include <fmt/core.h>

#include "engine/reflect/ReadContext.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/runtime/Strings.h"
#include "engine/scene/Component.h"

namespace Vantel {
namespace {

// Compares from the last name upward and lets other ancestors lie between: "Panel/Title" fits a
// Title in a Row in a Panel. The walk goes on above the subtree being searched, so the Panel may
// lie outside it.
bool Matches(const SceneObject& object, const std::vector<std::string>& path) {
    if (!object.AnswersTo(path.back())) return false;
    auto wanted = path.rbegin() + 1;
    for (const SceneObject* above = object.ParentObject().Get(); above && wanted != path.rend();
         above = above->ParentObject().Get()) {
        if (above->AnswersTo(*wanted)) ++wanted;
    }
    return wanted == path.rend();
}

/// Searches level by level, leaving out the subtree that was searched before.
SceneObject* FindShallowest(SceneObject& top, const SceneObject* searched,
                            const std::function<bool(SceneObject&)>& matches) {
    for (std::vector<SceneObject*> level{&top}; !level.empty();) {
        SceneObject* found = nullptr;
        std::vector<SceneObject*> next;
        for (SceneObject* object : level) {
            // The exchange stores this match and yields the one before it, so only a second match
            // on the same level throws.
            if (matches(*object) && std::exchange(found, object)) {
                throw DataError{
                    fmt::format("two objects called '{}' are equally near; name a parent too", object->Name())};
            }
            for (const auto& child : object->ChildObjects()) {
                if (child.get() != searched) next.push_back(child.get());
            }
        }
        if (found) return found;
        level = std::move(next);
    }
    return nullptr;
}

} // namespace

SceneObject* FindNearest(SceneObject& from, std::string_view name, const std::function<bool(SceneObject&)>& accept) {
    // A root without a parent stands for the scene, and is nobody's to refer to.
    const auto usable = [&](SceneObject& object) { return object.ParentObject() && accept(object); };
    if (name == "." || name == "..") {
        // `accept` must hold here too, and ".." from a top-level object reaches the scene's root,
        // which `usable` turns down.
        SceneObject* object = name == "." ? &from : from.ParentObject().Get();
        return object && usable(*object) ? object : nullptr;
    }

    const std::vector<std::string> path = Strings::Split(name, '/');
    // Acceptance is part of the match, so two objects of one name are not ambiguous when only one
    // of them has what is wanted.
    const auto matches = [&](SceneObject& object) { return Matches(object, path) && usable(object); };
    const SceneObject* searched = nullptr;
    // For C below B below A, this searches C's subtree, then B's without C, then A's without B.
    for (SceneObject* top = &from; top; searched = std::exchange(top, top->ParentObject().Get())) {
        if (SceneObject* found = FindShallowest(*top, searched, matches)) return found;
    }
    return nullptr;
}

SceneObject& FindNearest(const Data& name, const ReadContext& context, std::string_view wanted,
                         const std::function<bool(SceneObject&)>& accept) {
    if (!context.object) name.Fail("only a scene or a template can name an object");
    const std::string& text = name.AsText();
    SceneObject* found = nullptr;
    try {
        found = FindNearest(*context.object, text, accept);
    } catch (const DataError& error) {
        name.Fail(error.what());
    }
    // The dereference that follows relies on Fail not returning.
    if (!found) name.Fail(fmt::format("there is no object '{}' with {}", text, wanted));
    return *found;
}

Tracked* Detail::ReadReference(const Data& data, ReadContext& context, const std::type_info& type,
                               bool (*is)(Tracked&)) {
    if (data.IsNull()) return nullptr;
    // The object itself is tried before its components, and the first component that fits is
    // taken.
    const auto part = [is](SceneObject& object) -> Tracked* {
        if (is(object)) return &object;
        for (const auto& component : object.Components()) {
            if (is(*component)) return component.get();
        }
        return nullptr;
    };
    // The lambda serves first as the test and then to pick the part out of the object that passed
    // it.
    return part(FindNearest(data, context, "a " + TypeName(type), part));
}

} // namespace Vantel
