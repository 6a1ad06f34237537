#pragma once

#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Engine {

/// A tree of objects to clone from; the asset type "Template". A scene is one too. Its content is
///
///     {name, active, layer, position, rotation, scale, components: {Type: {fields}}, children: [...]}
///
/// A second component of one type is told apart by a word after its name: "Buff", "Buff second".
///
/// A `Handle` field names an object, and takes the first component on it that fits. The name is looked for below the
/// field's own object, nearest first, then below each of its parents in turn. It can go on as a path of children
/// ("Ok/Label"); "." is the field's own object and ".." its parent. "asset:Some/Path" is the root of another template.
class Template {
public:
    /// Throws `JsonError`.
    static std::shared_ptr<const Template> Read(const Json& json, ContentReader& content);

    SceneObject& Root() const { return *root; }

private:
    class Reader;

    std::unique_ptr<SceneObject> root;
    std::vector<std::shared_ptr<const Template>> referred;
};

}  // namespace Vorlen::inline Engine
