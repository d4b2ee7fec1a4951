/*
 * Turns what authors write into plain trees. ExpandConstants replaces names by values within one
 * document; ExpandIncludes then lays an object over its template, recursively, and applies
 * overrides to the objects they name. Constants have to come first, as the merge treats a "$Name"
 * like any other text. Failures are raised on the data concerned, which carries its origin.
 */
#include "tools/packer/Expand.h"

#include <cctype>
#include <span>
#include <utility>

#include <fmt/core.h>

#include "engine/runtime/Strings.h"

namespace Vantel::Packer {
namespace {

// Depth counts nested includes, not levels of children. Sixteen in a chain work and the next one
// fails, which is how a cycle comes to an end.
constexpr int MaxIncludeDepth = 16;

// Replaces a text only when all of it is a name: "$Gap" is one, while "$5", "$gap" and "a $Gap"
// stay as they are. A lone "$" also stays, since the character after it is the terminating null. A
// value that was put in is not searched again.
void Substitute(Data& data, const Data& own, const Data& shared) {
    if (data.IsList()) {
        for (Data& item : data.Items()) Substitute(item, own, shared);
    } else if (data.IsMap()) {
        for (Data::Member& member : data.Members()) Substitute(member.value, own, shared);
    } else if (data.IsText() && data.AsText().starts_with('$') &&
               std::isupper(static_cast<unsigned char>(data.AsText()[1]))) {
        const std::string name = data.AsText().substr(1);
        const Data* value = own.Find(name) ? own.Find(name) : shared.Find(name);
        if (!value) data.Fail(fmt::format("there is no constant '{}'", name));
        // The copy keeps the place where the constant is used, so a later failure points there and
        // not at the declaration.
        const Data::Origin use = data.GetOrigin();
        data = *value;
        data.SetOrigin(use);
    }
}

// Maps merge member by member and anything else is replaced whole, lists included. {a: 1, b: 2}
// changed by {b: 3, c: 4} gives {a: 1, b: 3, c: 4}.
void MergeValues(Data& base, Data change) {
    // A binding is one thing, not a map to be merged.
    if (base.IsMap() && change.IsMap() && !change.Find("call")) {
        for (Data::Member& member : change.Members()) {
            // A member that the base lacks comes out as null, and the recursive call then simply
            // replaces it.
            Data value = base.Take(member.key);
            MergeValues(value, std::move(member.value));
            base.Set(member.key, std::move(value));
        }
    } else {
        base = std::move(change);
    }
}

bool IsCalled(const Data& object, std::string_view name) {
    const Data* own = object.Find("name");
    return own && own->IsText() && own->AsText() == name;
}

// Each part of the path may lie any number of levels below the one before: "Panel/Icon" finds an
// Icon anywhere under a Panel. The pointers lead into the tree, so they hold only until its
// children change.
void CollectMatches(Data& object, std::span<const std::string> path, std::vector<Data*>& matches) {
    Data* children = object.Find("children");
    if (!children) return;
    for (Data& child : children->Items()) {
        if (!IsCalled(child, path.front())) {
            CollectMatches(child, path, matches);
        } else if (path.size() == 1) {
            matches.push_back(&child);
        } else {
            CollectMatches(child, path.subspan(1), matches);
        }
    }
}

class Expander {
public:
    explicit Expander(const TemplateFinder& findTemplate) : _findTemplate(findTemplate) {}

    Data Expand(Data object, int depth) const {
        // Without an include the object is merged into an empty map. That still expands its
        // children and applies its overrides.
        Data base = Data::Map();
        if (const Data path = object.Take("include"); !path.IsNull()) {
            if (depth >= MaxIncludeDepth) path.Fail("a template includes itself");
            // The template is worked out completely, with its own includes and overrides, before
            // this object's changes go on top.
            base = Expand(_findTemplate(path), depth + 1);
        }
        base.SetOrigin(object.GetOrigin());
        Merge(base, std::move(object), depth);
        return base;
    }

private:
    void Merge(Data& object, Data change, int depth) const {
        // Taken out so that the loop below does not store it as a field, and applied last so that
        // it can also name children which this change adds.
        Data overrides = change.Take("override");
        // Done before the fields are merged, so a change can drop a component and give a fresh one
        // under the same key.
        if (const Data dropped = change.Take("without"); !dropped.IsNull()) {
            if (object.Take(dropped.AsText()).IsNull()) dropped.Fail("there is no such component to leave out");
        }
        for (auto& [key, value] : change.Members()) {
            Data* old = object.Find(key);
            if (key == "children") {
                if (!old) object.Set(key, Data::List());
                // Children are added to the template's, not put in their place. The depth stays
                // the same because going down to a child is no include.
                for (Data& child : value.Items()) object.Find(key)->Items().push_back(Expand(std::move(child), depth));
            } else if (!old) {
                object.Set(key, std::move(value));
            } else if (key == "name") {
                KeepAsAlias(object, std::exchange(*old, std::move(value)));
            } else if (!value.IsNull()) {
                MergeValues(*old, std::move(value));
            }
        }

        for (auto& [path, value] : overrides.Members()) {
            std::vector<Data*> matches;
            CollectMatches(object, Strings::Split(path, '/'), matches);
            // A path must name exactly one object; both none and several are failures.
            if (matches.size() != 1) value.Fail(fmt::format("'{}' names {} objects here", path, matches.size()));
            // Merging as a full change lets an override add children, leave components out, or
            // hold overrides of its own.
            Merge(*matches.front(), std::move(value), depth);
        }
    }

    /// The template's own fields may refer to the object by its old name.
    static void KeepAsAlias(Data& object, Data oldName) {
        Data aliases = object.Take("aliases");
        aliases.Items().push_back(std::move(oldName));
        object.Set("aliases", std::move(aliases));
    }

    const TemplateFinder& _findTemplate;
};

} // namespace

void ExpandConstants(Data& document, const Data& shared) {
    Data own;
    Data declared = document.Take("constants");
    // Works in order of declaration, so a constant may use those above it: after `A: 1`, `B: $A`
    // becomes 1. A name declared further down is not found yet and is looked up in `shared`.
    for (auto& [name, value] : declared.Members()) {
        Substitute(value, own, shared);
        own.Set(name, std::move(value));
    }
    Substitute(document, own, shared);
}

Data ExpandIncludes(Data object, const TemplateFinder& findTemplate) {
    return Expander{findTemplate}.Expand(std::move(object), 0);
}

} // namespace Vantel::Packer
