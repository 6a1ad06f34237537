/*
 * Builds object trees from JSON templates or by hand and checks cloning, searching, reparenting
 * and the names of components. Templates stay dormant originals: a clone copies the described
 * fields, redirects references within the copied tree and only then comes to life. Pointer
 * supplies the references to follow, Marker records its hooks, and IMarked is a base outside the
 * component hierarchy for searches by interface. Poses are checked with a parent that is moved,
 * turned and scaled, so that leaving out any of the three would show.
 */
#include <array>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/scene/support/SceneTest.h"

namespace Vorlen::Testing {
namespace {

// Not a Component itself, so finding one through this type takes a conversion across to another
// base.
struct IMarked {
    virtual ~IMarked() = default;
};

struct Span {
    int from = 0;
    int to = 0;
    void Describe(Fields& fields) {
        fields.Add("from", from);
        fields.Add("to", to);
    }
};

}  // namespace
}  // namespace Vorlen::Testing

// Has to stand after Span and before its first use as a field. A specialization cannot be declared
// inside the nested namespace, which is why that is closed and opened again.
template <>
inline constexpr bool Vorlen::CopiedWhole<Vorlen::Testing::Span> = true;

namespace Vorlen::Testing {
namespace {

struct Pointer final : Component, IMarked {
    struct Entry {
        Handle<IMarked> marked;
        void Describe(Fields& fields) { fields.Add("marked", marked); }
    };

    Handle<SceneObject> target;
    std::vector<Entry> entries;
    std::vector<int> steps;
    Span span;
    // Left out of Describe on purpose of the clone test: a copy must start with 0 here, whatever
    // the original holds.
    int runTimeState = 0;

    void Describe(Fields& fields) override {
        // Adds the fields of the base class, which would otherwise be missing from templates and
        // copies.
        Component::Describe(fields);
        fields.Add("target", target);
        fields.Add("entries", entries);
        fields.Add("steps", steps);
        fields.Add("span", span);
    }
};
VORLEN_COMPONENT(Pointer);

/// Notes where its object stood when it was made.
struct Marker final : Component {
    // Differs from the origin, so a hook that never ran cannot pass for one that ran at (0, 0, 0).
    Vector3 createdAt{-1};
    int enables = 0;

    void OnCreate() override { createdAt = GetObject().Position(); }
    void OnEnable() override { ++enables; }
};
// Templates and ComponentName use "Mark"; the class's own name finds nothing.
VORLEN_COMPONENT_NAMED(Marker, "Mark");

using SceneObjectTest = SceneTest;

TEST_F(SceneObjectTest, CloneRemapsReferencesInsideAndSharesThoseOutside) {
    const SceneObject& original = ReadTemplate(R"({"name": "Root", "children": [
        {"name": "Branch", "components": {"Pointer": {"target": "Outside", "entries": ["Leaf", "."], "steps": [1, 2],
                                                      "span": {"from": 3, "to": 4}}},
         "children": [{"name": "Leaf", "components": {"Pointer": null}}]},
        {"name": "Outside"}, {"name": "Leaf"}]})");
    SceneObject* root = original.Clone();
    auto* branch = root->GetComponentInChildren<Pointer>();
    // "Outside" is no child of Branch, so the search for a name goes on beyond the object that
    // holds the reference.
    EXPECT_EQ(branch->target, root->Find("Outside"));
    branch->runTimeState = 5;

    // The copy is placed beneath a child of the very object being copied, and must not end up
    // copying itself.
    const Pointer* copy = Instantiate(*branch, root->Find("Branch/Leaf"));
    EXPECT_EQ(copy->GetObject().Path(), "Root/Branch/Leaf/Branch");
    // Outside is not part of the copied branch, so original and copy point to the same object.
    EXPECT_EQ(copy->target, root->Find("Outside"));
    // Leaf was copied along, so the reference leads to the new Leaf. The entry "." names the
    // holder itself and becomes the copy.
    EXPECT_EQ(copy->entries.at(0).marked, copy->GetObject().Find("Leaf")->GetComponent<IMarked>());
    EXPECT_EQ(copy->entries.at(1).marked, copy);
    EXPECT_EQ(copy->steps, (std::vector{1, 2}));
    EXPECT_EQ(std::pair(copy->span.from, copy->span.to), std::pair(3, 4));
    EXPECT_EQ(copy->runTimeState, 0);
}

TEST_F(SceneObjectTest, ACloneHasTheNameFlagLayerAndPoseOfEachOriginalAndKeepsThemApart) {
    // The name has 35 characters, more than common string classes store inside the object, so the
    // copy needs storage of its own.
    const SceneObject& original = ReadTemplate(R"({"name": "A name too long to be kept in place", "layer": "Units",
        "children": [{"name": "Arm", "active": false, "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2}]})");
    SceneObject* root = original.Clone();
    const SceneObject& arm = *original.Find("Arm");
    SceneObject* armCopy = root->Find("Arm");
    ASSERT_NE(armCopy, nullptr);
    EXPECT_EQ(root->Name(), original.Name());
    EXPECT_EQ(root->GetLayer(), Layer("Units"));
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_FALSE(armCopy->ActiveSelf());
    // A layer applies to its own object only: the child does not take over "Units" from the root.
    EXPECT_EQ(armCopy->GetLayer(), Layer());
    EXPECT_EQ(armCopy->LocalPosition(), arm.LocalPosition());
    EXPECT_EQ(armCopy->LocalRotation(), arm.LocalRotation());
    EXPECT_EQ(armCopy->LocalScale(), Vector3(2));

    // Changes to the clone must not reach the template, from which further clones may be made.
    root->SetName("Renamed");
    armCopy->SetLocalPosition({0, 0, 0});
    EXPECT_EQ(original.Name(), "A name too long to be kept in place");
    EXPECT_EQ(arm.LocalPosition(), Vector3(1, 2, 3));
}

TEST_F(SceneObjectTest, BadTemplatesAreRefused) {
    // In order: an unknown component, an unknown key, a target that does not exist, an unknown
    // asset, an object without the wanted interface, and a name that two siblings share. Each is
    // refused on reading, before anything is cloned.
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
    // Only the search that asks for inactive objects sees the hidden one.
    EXPECT_EQ(root->GetComponentsInChildren<IMarked>(Inactive::Include).size(), 1u);
    // The way up does not skip inactive parents, unlike the way down.
    EXPECT_EQ(SceneObject::Create("Below", hidden)->GetComponentInParent<IMarked>(), pointer);
}

TEST_F(SceneObjectTest, ASearchByClassFindsThatClassOnlyAndOneByBaseFindsEveryHeir) {
    SceneObject* object = SceneObject::Create("Object");
    EXPECT_FALSE(object->GetComponent<Pointer>());
    const Marker* marker = object->AddComponent<Marker>();
    // Searched again after another class was added: neither the earlier miss nor the Marker may
    // lead to a wrong answer.
    EXPECT_FALSE(object->GetComponent<Pointer>());
    const Pointer* pointer = object->AddComponent<Pointer>();
    const Marker* second = object->AddComponent<Marker>();

    EXPECT_EQ(object->GetComponent<Pointer>(), pointer);
    // A const type finds the same components, and the first one added wins.
    EXPECT_EQ(object->GetComponent<const Marker>(), marker);
    EXPECT_EQ(object->GetComponents<const Marker>(), (std::vector{marker, second}));
    EXPECT_EQ(object->GetComponent<IMarked>(), pointer);
    EXPECT_EQ(object->GetComponents<Component>().size(), 3u);
}

/// Many classes, so that the classes that a search by base remembers push each other out. Every other one has a base
/// of its own size in front of the one searched for, which so lies at many offsets.
template <int N>
struct Heir final : Component, std::conditional_t<N % 2 == 0, std::tuple<>, std::array<char, N>>, IMarked {};

TEST_F(SceneObjectTest, ASearchByBaseFindsWhatACastFindsAsManyClassesComeAndGo) {
    SceneObject* first = SceneObject::Create("First");
    SceneObject* second = SceneObject::Create("Second");
    // Adds each of the classes Heir<0> to Heir<149> to the first object and then to the second.
    const auto addHeirs = [&]<int... N>(std::integer_sequence<int, N...>) {
        (first->AddComponent<Heir<N>>(), ...);
        (second->AddComponent<Heir<N>>(), ...);
    };
    addHeirs(std::make_integer_sequence<int, 150>());
    // The one component of this object that is no IMarked, and so must be left out.
    second->AddComponent<Marker>();

    // The second round asks again after 150 classes have passed through the search's memory.
    for (int round = 0; round < 2; ++round) {
        for (const SceneObject* object : {first, second}) {
            std::vector<IMarked*> cast;
            for (Component* component : object->Components()) {
                // dynamic_cast is the yardstick: it finds the right address at any offset of the
                // base.
                if (auto* marked = dynamic_cast<IMarked*>(component)) cast.push_back(marked);
            }
            ASSERT_EQ(object->GetComponents<IMarked>(), cast);
            // Guards against two empty lists that would agree with each other.
            ASSERT_EQ(cast.size(), 150u);
        }
    }
}

TEST_F(SceneObjectTest, ReparentingKeepsTheWorldOrTheLocalPose) {
    SceneObject* parent = ReadTemplate(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2})").Clone();
    SceneObject* first = SceneObject::Create("First");
    SceneObject* second = SceneObject::Create("Second");
    for (SceneObject* each : {first, second}) each->SetPosition({0, 0, 1});

    // By default the world pose is kept, so the local one has to make up for the parent's move,
    // turn and scale.
    first->SetParent(parent);
    second->SetParent(parent, Keep::LocalPose);
    EXPECT_LT(glm::distance(first->Position(), Vector3(0, 0, 1)), 1e-5);
    EXPECT_EQ(first->WorldScale(), Vector3(1));
    // The local (0, 0, 1) is doubled to (0, 0, 2), turned to (2, 0, 0) and moved by 10 to (12, 0,
    // 0).
    EXPECT_LT(glm::distance(second->Position(), Vector3(12, 0, 0)), 1e-5);

    second->SetAsFirstSibling();
    EXPECT_EQ(parent->Children(), (std::vector{second, first}));
    // first is a child of parent, so this would close the tree into a ring.
    EXPECT_THROW(parent->SetParent(first), std::logic_error);
}

TEST_F(SceneObjectTest, AHolderAtTheOriginChangesNoPlaceUnderItAndOneAHairAwayDoes) {
    SceneObject* parent = ReadTemplate(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2})").Clone();
    SceneObject* holder = SceneObject::Create("Holder");
    SceneObject* nearHolder = SceneObject::Create("NearHolder");
    holder->SetParent(parent, Keep::LocalPose);
    nearHolder->SetParent(parent, Keep::LocalPose);
    // Small, but it must count: a holder may be passed over only if it lies exactly at the origin.
    nearHolder->SetLocalPosition(Vector3(0, 0, 1e-3f));
    for (const Vector3& place : {Vector3(3, -1, 7), Vector3(-0.5f, 2, 0), Vector3(12, 0, 0)}) {
        SceneObject* held = SceneObject::Create("Held");
        SceneObject* beside = SceneObject::Create("Beside");
        SceneObject* nearHeld = SceneObject::Create("NearHeld");
        held->SetParent(holder);
        beside->SetParent(parent);
        nearHeld->SetParent(nearHolder);
        for (SceneObject* each : {held, beside, nearHeld}) each->SetPosition(place);
        // Compared exactly: a holder that changes nothing may not even add a rounding error.
        EXPECT_EQ(held->LocalPosition(), beside->LocalPosition());
        // For the place (3, -1, 7) the local z is -3.5 beside and -3.501 under the near holder.
        EXPECT_NE(nearHeld->LocalPosition(), beside->LocalPosition());
        EXPECT_LT(glm::distance(nearHeld->Position(), place), 1e-5);
    }
}

TEST_F(SceneObjectTest, ACloneStandsInPlaceBeforeItsHooksAndAllAreFoundByName) {
    // JSON keys have to differ, so a word after the component's name allows a second one of its
    // kind. "../.." leads from Top past Pole to Flag.
    SceneObject& original = ReadTemplate(R"({"name": "Flag", "components": {"Mark": null, "Mark second": null},
        "children": [{"name": "Pole", "children": [{"name": "Top", "components": {"Pointer": {"target": "../.."}}}]}]})");
    EXPECT_EQ(original.GetComponents<Marker>().size(), 2u);
    // Reading the template enabled nothing.
    EXPECT_EQ(original.GetComponent<Marker>()->enables, 0);
    EXPECT_EQ(original.Find("Pole/Top")->GetComponent<Pointer>()->target, &original);
    EXPECT_EQ(original.GetComponent<Marker>()->ComponentName(), "Mark");
    EXPECT_EQ(FindComponentType("Marker"), nullptr);

    SceneObject* holder = SceneObject::Create("Holder");
    SceneObject* flag = original.Clone({3, 0, 4}, Rotation::Yaw(90), holder);
    // The pose is set before OnCreate runs, so the hook sees the final place and not the
    // template's.
    EXPECT_EQ(flag->GetComponent<Marker>()->createdAt, Vector3(3, 0, 4));
    EXPECT_EQ(flag->GetComponent<Marker>()->enables, 1);
    // The reference that led to the template's root now leads to the clone's.
    EXPECT_EQ(flag->Find("Pole/Top")->GetComponent<Pointer>()->target, flag);
    EXPECT_EQ(holder->AddComponent<Marker>()->ComponentName(), "Mark");

    SceneObject* other = SceneObject::Create("Top", holder);
    // Both objects are called Top. The one in the flag lies deeper but is found first, so the
    // search finishes one child's branch before it goes to the next.
    EXPECT_EQ(world.Find("Top"), flag->Find("Pole/Top"));
    flag->SetActive(false);
    // With the flag inactive, the search passes over its whole branch.
    EXPECT_EQ(world.Find("Top"), other);
    EXPECT_EQ(flag->GetComponent<Marker>()->enables, 1);
    flag->SetAsLastSibling();
    // Only the order of the children changes; the flag stays inactive and under the same parent.
    EXPECT_EQ(holder->Children(), (std::vector{other, flag}));
    EXPECT_EQ(flag->SiblingIndex(), 1);
}

}  // namespace
}  // namespace Vorlen::Testing
