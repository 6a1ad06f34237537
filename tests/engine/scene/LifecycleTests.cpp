/*
 * Records the hooks that components receive and compares the record with the expected order
 * through creation, frames, focus, quitting and scene changes. Each Witness appends to one shared
 * string, which Told returns and empties, so every check covers just what happened since the last
 * one. Hooks run partly inside the calls a test makes and partly in RunFrame, and the expected
 * strings show which comes first. The last test measures the process's memory instead.
 */
#include <unistd.h>

#include <fstream>

#include "engine/scene/support/SceneTest.h"

namespace Vorlen::Testing {
namespace {

// Shared by all witnesses and outlives each test, which is why the fixture clears it.
std::string story;

/// Tells its hooks as "name.hook ".
struct Witness final : Component {
    std::function<void()> inUpdate;

    void Tell(std::string_view hook) const { story += Format("{0}.{1} ", GetObject().Name(), hook); }

    void OnCreate() override { Tell("create"); }
    void OnEnable() override { Tell("enable"); }
    void OnFocus(bool focused) override { Tell(focused ? "focus" : "blur"); }
    void OnStart() override { Tell("start"); }
    void OnFixedUpdate() override { Tell("fixed"); }
    // A function set by the test replaces the note, so such a witness leaves no "update" in the
    // story.
    void OnUpdate() override { inUpdate ? inUpdate() : Tell("update"); }
    void OnLateUpdate() override { Tell("late"); }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }
    void OnLowMemory() override { Tell("memory"); }
    void OnQuit() override { Tell("quit"); }
};
VORLEN_COMPONENT(Witness);

class LifecycleTest : public SceneTest {
protected:
    LifecycleTest() { story.clear(); }

    static std::string Told() { return std::exchange(story, {}); }
    static Witness* Make(std::string name) { return SceneObject::Create(std::move(name))->AddComponent<Witness>(); }
};

TEST_F(LifecycleTest, HooksRunInOrder) {
    const SceneObject& original = ReadTemplate(R"({"name": "a", "components": {"Witness": null}, "children": [
        {"name": "b", "active": false, "components": {"Witness": null}}]})");
    // A template's components get no hooks; those start with the clone.
    EXPECT_EQ(Told(), "");

    SceneObject* a = original.Clone();
    EXPECT_EQ(Told(), "a.create a.enable ");
    // Long enough for two fixed steps, which both run before the one update. The inactive b is not
    // even created yet.
    RunFrame(2 * Time::FixedDelta);
    EXPECT_EQ(Told(), "a.focus a.start a.fixed a.fixed a.update a.late ");

    world.SetFocus(false);
    a->Find("b")->SetActive(true);
    a->GetComponent<Witness>()->SetEnabled(false);
    RunFrame(0);
    // b wakes up after the focus was lost and is told so before its start. A frame of length 0 has
    // no fixed step.
    EXPECT_EQ(Told(), "a.blur b.create b.enable a.disable b.blur b.start b.update b.late ");

    const Handle<SceneObject> handle = a;
    a->Destroy();
    // Destroy only marks the object: b still gets its update and late update, and the handle turns
    // empty at the end of that frame. There is no "a.disable", as a was disabled before.
    EXPECT_TRUE(handle);
    RunFrame(0);
    EXPECT_EQ(Told(), "b.update b.late b.disable a.destroy b.destroy ");
    EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, LowMemoryAndQuitReachEveryoneOnce) {
    Make("a");
    RunFrame(0);
    Told();
    world.NotifyLowMemory();
    world.Quit(3);
    world.Quit(0);
    RunFrame(0);
    RunFrame(0);
    EXPECT_EQ(Told(), "a.memory a.update a.late a.quit a.update a.late ");
    // The first status counts, and the second call causes no further quit hook.
    EXPECT_EQ(world.ExitStatus(), 3);
}

TEST_F(LifecycleTest, AHookMayDestroyItsOwnObjectAndTheNextOrThrow) {
    Witness* first = Make("a");
    Witness* second = Make("b");
    Make("c")->inUpdate = [] { throw std::runtime_error("boom"); };
    Make("d");
    // Gets the start hooks out of the way; c throws here for the first time.
    RunFrame(0);
    first->inUpdate = [&] {
        first->GetObject().DestroyNow();
        second->DestroyNow();
        // Both the witness and the function being run belong to an object already destroyed, so
        // their memory has to last until the hook returns.
        first->Tell("still-callable");
    };
    Told();
    RunFrame(0);
    // b no longer updates although its turn was still to come, and the throw costs c only the rest
    // of its update: d and c's own late update still run.
    EXPECT_EQ(Told(), "a.disable a.destroy b.disable b.destroy a.still-callable d.update c.late d.late ");
    EXPECT_EQ(log.Take("boom"), 2);
}

TEST_F(LifecycleTest, SceneLoadReplacesAllButKeptObjects) {
    ReadTemplate(R"({"children": [{"name": "new", "components": {"Witness": null}}]})");
    // Registers the template just read, the last in the list.
    world.AddScene("Next", templates.back());
    const Handle<Witness> old = Make("old");
    Make("kept")->GetObject().KeepAcrossScenes();

    const auto missing = world.LoadScene("Nowhere");
    RunFrame();
    // A scene that does not exist must leave the present one untouched.
    EXPECT_TRUE(missing->failed && old);
    EXPECT_EQ(log.Take("Nowhere"), 1);

    const auto load = world.LoadScene("Next");
    // Loading waits for the next frame, so the objects of the old scene may be used until then.
    EXPECT_FALSE(load->done);
    RunFrame();
    EXPECT_TRUE(load->done && !old);
    // The kept object comes before those of the new scene, and nothing else is left.
    EXPECT_EQ(world.TopObjects(), (std::vector{world.Find("kept"), world.Find("new")}));
}

// A sanitizer's heap keeps pages of its own, so the system's count can only be read without one.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
/// Holds 32 MB in blocks small enough for the heap, as a scene's objects do.
struct Hoard final : Component {
    std::vector<std::vector<char>> blocks;

    void OnCreate() override {
        // 8192 blocks of 4096 bytes make 32 MB. Filling them with 'x' touches the pages, so that
        // they count as resident.
        for (int block = 0; block < 8192; ++block) blocks.emplace_back(4096, 'x');
    }
};
VORLEN_COMPONENT(Hoard);

size_t ResidentBytes() {
    std::ifstream status("/proc/self/statm");
    size_t pages = 0, resident = 0;
    // The file's first number is the total size and the second the resident part, both in pages.
    status >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

TEST_F(LifecycleTest, ALeftScenesMemoryGoesBackToTheSystem) {
    ReadTemplate(R"({"children": []})");
    world.AddScene("Next", templates.back());
    SceneObject::Create("hoard")->AddComponent<Hoard>();
    RunFrame();
    // Lies above the hoard in the heap, so that freeing the hoard cannot just shrink it.
    const std::vector<char> kept(4096, 'x');
    const size_t held = ResidentBytes();

    world.LoadScene("Next");
    RunFrame();
    // Of the 32 MB at least 24 must be gone; the other 8 leave room for what the heap holds back
    // and the new scene needs.
    EXPECT_LT(ResidentBytes(), held - (24 << 20));
}
#endif

}  // namespace
}  // namespace Vorlen::Testing
