/*
 * Times whole frames of a meadow with 120 animated models, drawn into an offscreen window: the
 * world's step, the rendering and the presenting. The built-in resources are installed before the
 * first Place, which loads its template by path. The draw calls and triangles reported are those
 * of the last frame.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/Animator.h"
#include "engine/backend/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/scene/BuiltInResources.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace Vorlen {
namespace {

SceneObject* Place(const std::string& path, Vector3 position) {
    return Resources::Load<Template>(path)->Root().Clone(position, Rotation::Yaw(90));
}

/// A whole frame at 1280x720, at each quality level: the meadow with 120 running models in sight.
void MarchingArmy(benchmark::State& state) {
    const std::string models[] = {"rifleman", "shieldbearer", "flamer", "jumper",
                                  "sniper",   "rifleman",     "buggy",  "tank"};
    BuiltInResources::Install();
    World world;
    Window window("Bench", 1280, 720, Window::Kind::Offscreen);
    Screen::SetQualityLevel(int(state.range(0)));

    // Undoes the quarter turn that Place gives to whatever it clones.
    Place("Scenery/Meadow", {})->SetWorldRotation({});
    for (int index = 0; index < 120; ++index) {
        // Fifteen rows of eight, 3 apart: index 0 stands at (-21, 0, -8) and index 119 at (21, 0,
        // 13).
        const Vector3 position(index / 8 * 3 - 21, 0, index % 8 * 3 - 8);
        Place("Models/" + models[index % 8], position)->GetComponent<Animator>()->SetBool("Moving", true);
    }
    SceneObject* eye = SceneObject::Create("Eye");
    eye->SetPosition({0, 48, -39});
    eye->SetWorldRotation(Rotation::Euler({48, 0, 0}));
    eye->AddComponent<Camera>()->SetFieldOfView(30);

    window.Capture();
    window.Present();
    FrameCost cost;
    for (auto _ : state) {
        world.RunFrame();
        Graphics::Current().Render();
        cost = window.Present();
    }
    state.counters["draw calls"] = cost.drawCalls;
    state.counters["triangles"] = cost.triangles;
}
// The process's CPU time takes in the work of other threads, which the main thread's time alone
// would miss.
BENCHMARK(MarchingArmy)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(60);

}  // namespace
}  // namespace Vorlen
