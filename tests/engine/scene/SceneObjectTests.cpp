#include "engine/scene/support/SceneTest.h"

namespace Vorlen::Testing {
namespace {

struct IMarked {
    virtual ~IMarked() = default;
};

struct Pointer final : Component, IMarked {
    struct Entry {
        Handle<IMarked> marked;
        void Describe(Fields& fields) { fields.Add("marked", marked); }
    };

    Handle<SceneObject> target;
    std::vector<Entry> entries;
    int runTimeState = 0;

    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields.Add("target", target);
        fields.Add("entries", entries);
    }
};
VORLEN_COMPONENT(Pointer);

using SceneObjectTest = SceneTest;

TEST_F(SceneObjectTest, CloneRemapsReferencesInsideAndSharesThoseOutside) {
    const SceneObject& original = ReadTemplate(R"({"name": "Root", "children": [
        {"name": "Branch", "components": {"Pointer": {"target": "Outside", "entries": ["Leaf", "."]}},
         "children": [{"name": "Leaf", "components": {"Pointer": null}}]},
        {"name": "Outside"}, {"name": "Leaf"}]})");
    SceneObject* root = original.Clone();
    auto* branch = root->GetComponentInChildren<Pointer>();
    EXPECT_EQ(branch->target, root->Find("Outside"));
    branch->runTimeState = 5;

    const Pointer* copy = Instantiate(*branch, root->Find("Branch/Leaf"));
    EXPECT_EQ(copy->GetObject().Path(), "Root/Branch/Leaf/Branch");
    EXPECT_EQ(copy->target, root->Find("Outside"));
    EXPECT_EQ(copy->entries.at(0).marked, copy->GetObject().Find("Leaf")->GetComponent<IMarked>());
    EXPECT_EQ(copy->entries.at(1).marked, copy);
    EXPECT_EQ(copy->runTimeState, 0);
}

TEST_F(SceneObjectTest, BadTemplatesAreRefused) {
    for (const char* json : {
             R"({"components": {"Unheard": null}})",
             R"({"colour": 1})",
             R"({"components": {"Pointer": {"target": "Nobody"}}})",
             R"({"components": {"Pointer": {"target": "asset:Nothing"}}})",
             R"({"components": {"Pointer": {"entries": ["Bare"]}}, "children": [{"name": "Bare"}]})",
             R"({"components": {"Pointer": {"target": "Twin"}}, "children": [{"name": "Twin"}, {"name": "Twin"}]})",
         }) {
        EXPECT_THROW(ReadTemplate(json), JsonError) << json;
    }
}

TEST_F(SceneObjectTest, SearchesSkipInactiveChildrenUnlessAsked) {
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* hidden = SceneObject::Create("Hidden", root);
    const Pointer* pointer = hidden->AddComponent<Pointer>();
    hidden->SetActive(false);

    EXPECT_FALSE(root->GetComponentInChildren<IMarked>());
    EXPECT_FALSE(world.FindComponent<Pointer>());
    EXPECT_EQ(root->GetComponentsInChildren<IMarked>(Inactive::Include).size(), 1u);
    EXPECT_EQ(SceneObject::Create("Below", hidden)->GetComponentInParent<IMarked>(), pointer);
}

TEST_F(SceneObjectTest, ReparentingKeepsTheWorldOrTheLocalPose) {
    SceneObject* parent = ReadTemplate(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2})").Clone();
    SceneObject* first = SceneObject::Create("First");
    SceneObject* second = SceneObject::Create("Second");
    for (SceneObject* each : {first, second}) each->SetPosition({0, 0, 1});

    first->SetParent(parent);
    second->SetParent(parent, Keep::LocalPose);
    EXPECT_LT(glm::distance(first->Position(), Vector3(0, 0, 1)), 1e-5);
    EXPECT_EQ(first->WorldScale(), Vector3(1));
    EXPECT_LT(glm::distance(second->Position(), Vector3(12, 0, 0)), 1e-5);

    second->SetAsFirstSibling();
    EXPECT_EQ(parent->Children(), (std::vector{second, first}));
    EXPECT_THROW(parent->SetParent(first), std::logic_error);
}

}  // namespace
}  // namespace Vorlen::Testing
