// Meshes that show the navigation's state on the battlefield, for development. `showDebug` switches them on.

#include "battle/BattleNavigation/BattleNavigation.h"
#include "presentation/View/Navigation/DebugMesh.h"

namespace Vorlen::Presentation {

namespace {

using Battle::Helper::ForEachCell;

constexpr Color Green{0, 1, 0};
constexpr Color Red{1, 0, 0};
constexpr Color Yellow{1, 0.9215686f, 0.01568628f};

/// Redraws whenever its module changes.
template <class Module>
class MeshDebugger : public Battle::NavigationDebugger<Module> {
public:
    explicit MeshDebugger(std::string meshName) : meshName(std::move(meshName)) {}

    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields.Required("meshFilter", meshFilter);
    }

    void Init(RectInt area, Module& module) override {
        // Runs long after Init has returned, so the area is held by copy. The module is held by
        // reference, which is sound because the module's own event makes the call. Each run fills
        // a new DebugMesh, since ShowIn empties the one it shows.
        const auto refresh = [this, area, &module] {
            DebugMesh mesh;
            Draw(mesh, area, module);
            mesh.ShowIn(*meshFilter, meshName);
        };
        module.OnRefresh.Add(this, refresh);
        // Without this first call the mesh would stay missing until the module next changes.
        refresh();
    }

private:
    // Gets an empty mesh each time, so an implementation only adds shapes and never clears old
    // ones.
    virtual void Draw(DebugMesh& mesh, RectInt area, const Module& module) const = 0;

    // Holds a renderer, whatever its name says. It is required because every refresh uses it
    // unchecked.
    Handle<MeshRenderer> meshFilter;
    std::string meshName;
};

// Draws one square per cell, turned towards the goal and coloured by the distance to it.
class GridDebugger final : public MeshDebugger<Battle::Grid> {
public:
    GridDebugger() : MeshDebugger("grid debug mesh") {}

    void Describe(Fields& fields) override {
        MeshDebugger::Describe(fields);
        fields.Add("goalColor", goalColor);
        fields.Add("farFromGoalColor", farFromGoalColor);
        fields.Add("farFromGoalThreshold", farFromGoalThreshold);
    }

private:
    void Draw(DebugMesh& mesh, RectInt area, const Battle::Grid& grid) const override {
        ForEachCell(area, area, [&](Vector3Int position) {
            const Battle::Grid::Cell cell = grid[position];
            // Each corner lies 0.75 from the centre, which makes a side of about 1.06. The corners
            // at -45 and 45 degrees are the front ones and get the texture's upper edge from
            // AddSquare, so a texture with an arrow points along directionToGoal.
            const auto corner = [&](float degrees) {
                return Rotation::Yaw(degrees) * Normalized(cell.directionToGoal.ToVector3()) * 0.75f;
            };
            // With the default threshold, a distance of 25000 gives a colour a quarter of the way
            // from goalColor to farFromGoalColor.
            mesh.AddSquare(position, {corner(-135), corner(-45), corner(45), corner(135)},
                           Lerp(goalColor, farFromGoalColor, cell.distanceToGoal / farFromGoalThreshold));
        });
    }

    Color goalColor = Green;
    Color farFromGoalColor = Red;
    float farFromGoalThreshold = 100000;
};

class OccupancyTrackerDebugger final : public MeshDebugger<Battle::OccupancyTracker> {
public:
    OccupancyTrackerDebugger() : MeshDebugger("grid debug mesh") {}

    void Describe(Fields& fields) override {
        MeshDebugger::Describe(fields);
        fields.Add("color", color);
    }

private:
    void Draw(DebugMesh& mesh, RectInt area, const Battle::OccupancyTracker& tracker) const override {
        ForEachCell(area, area, [&](Vector3Int cell) {
            // Cells with a count of zero add nothing, so the mesh shows just the occupied ones.
            if (tracker.GetOtherOccupantsCount(cell, nullptr, false) == 0) return;
            mesh.AddSquare(cell, {{{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}}}, color);
        });
    }

    Color color = Red;
};

/// Draws walls around cells.
template <class Module>
class BlockDebugger : public MeshDebugger<Module> {
public:
    // These values are defaults: Describe lists both as fields, so a template can set its own.
    BlockDebugger(std::string meshName, Color meshColor, float blockHeight)
        : MeshDebugger<Module>(std::move(meshName)), meshColor(meshColor), blockHeight(blockHeight) {}

    void Describe(Fields& fields) override {
        // The template argument has to be written out. The base depends on Module, so the compiler
        // does not find its short name here as it does in GridDebugger.
        MeshDebugger<Module>::Describe(fields);
        fields.Add("meshColor", meshColor);
        fields.Add("blockHeight", blockHeight);
    }

protected:
    Color meshColor;
    float blockHeight;
};

// Puts walls 2 high around each cell that blocks the view.
class SeenThroughTrackerDebugger final : public BlockDebugger<Battle::SeenThroughTracker> {
public:
    SeenThroughTrackerDebugger() : BlockDebugger("seen through debug mesh", Yellow, 2) {}

private:
    void Draw(DebugMesh& mesh, RectInt area, const Battle::SeenThroughTracker& tracker) const override {
        ForEachCell(area, area, [&](Vector3Int cell) {
            if (tracker.IsVisibilityBlocked(cell)) mesh.AddBox(cell, blockHeight, meshColor);
        });
    }
};

class PathBuilderDebugger final : public BlockDebugger<Battle::PathBuilder> {
public:
    PathBuilderDebugger() : BlockDebugger("path builder debug mesh", Green, 0.2f) {}

private:
    // Ignores the area and goes through the last path alone. Each refresh builds the mesh anew, so
    // an older path disappears, and an empty one leaves nothing drawn.
    void Draw(DebugMesh& mesh, RectInt, const Battle::PathBuilder& builder) const override {
        for (const Vector3Int cell : builder.LastPath()) mesh.AddBox(cell, blockHeight, meshColor);
    }
};

VORLEN_COMPONENT(GridDebugger);
VORLEN_COMPONENT(OccupancyTrackerDebugger);
VORLEN_COMPONENT(SeenThroughTrackerDebugger);
VORLEN_COMPONENT(PathBuilderDebugger);

}  // namespace

}  // namespace Vorlen::Presentation
