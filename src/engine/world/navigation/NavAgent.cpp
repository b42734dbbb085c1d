#include "engine/world/navigation/NavAgent.h"

#include "engine/scene/EnabledList.h"
#include "engine/time/Loop.h"
#include "engine/world/navigation/WalkableArea.h"

DEFINE_TYPE(NavAgent);

namespace {

/// An agent farther than this from any area is left where it is, as between two scenes.
constexpr float kGroundReach = 10;
/// The share of an overlap that is undone in a second, were it to go on at the first rate.
constexpr float kFirmness = 20;
/// More would make a dense crowd tremble.
constexpr float kMostInAFrame = 0.6f;

Vec3 OnGround(Vec3 position) {
    return WalkableArea::NearestPoint(position, kGroundReach).value_or(position);
}

/// Finds the agents that overlap through a grid, so that the work grows only with their number.
class Crowd {
public:
    void Step(float seconds) {
        Gather();
        BuildGrid();
        touching.resize(bodies.size());
        const float share = std::min(kFirmness * seconds, kMostInAFrame);
        for (int i = 0; i < std::ssize(bodies); ++i) {
            const Body& body = bodies[i];
            const Vec3 position = OnGround(body.position + (body.radius > 0 ? PushOn(i) * share : Vec3()));
            if (position != body.position)
                body.object->SetPosition(position);
        }
    }

private:
    static constexpr int kEnd = -1;
    /// The grid wraps around after this many cells each way; far agents that share a cell are told apart by distance.
    static constexpr uint32_t kGridSide = 32;

    struct Body {
        SceneObject* object;
        Vec3 position;
        /// 0 for one that passes through others.
        float radius;
        int32_t priority;
        int nextInCell = kEnd;
        // Of the grid, before it wraps around; kept for the search of its neighbours.
        uint32_t cellX = 0;
        uint32_t cellZ = 0;
    };

    void Gather() {
        bodies.clear();
        cellSize = 1;
        for (const NavAgent* agent : EnabledList<NavAgent>::View()) {
            SceneObject* object = agent->Object().Get();
            const bool avoids = agent->avoidance != NavAgent::Avoidance::None;
            const float radius = avoids ? agent->radius * std::abs(object->WorldScale().x) : 0;
            bodies.push_back({object, object->Position(), radius, agent->priority});
            cellSize = std::max(cellSize, 2 * radius);
        }
    }

    void BuildGrid() {
        firstInCell.fill(kEnd);
        for (int i = 0; i < std::ssize(bodies); ++i) {
            Body& body = bodies[i];
            if (body.radius > 0) {
                body.cellX = CellOf(body.position.x);
                body.cellZ = CellOf(body.position.z);
                body.nextInCell = std::exchange(Cell(body.cellX, body.cellZ), i);
            }
        }
    }

    uint32_t CellOf(float coordinate) const { return FloorToInt(coordinate / cellSize); }
    int& Cell(uint32_t x, uint32_t z) { return firstInCell[x % kGridSide * kGridSide + z % kGridSide]; }

    /// Only for a body that is in the grid. In a dense crowd most neighbours in the cells around do not touch it, and
    /// which do is hard to guess: they are picked out first without a branch for each, then pushed in the same order.
    /// Those left out would add nothing, and the sum never holds a negative zero that adding nothing would change.
    Vec3 PushOn(int index) {
        const Body& body = bodies[index];
        const uint32_t x = body.cellX;
        const uint32_t z = body.cellZ;
        size_t pushers = 0;
        for (const uint32_t nearX : {x - 1, x, x + 1})
            for (const uint32_t nearZ : {z - 1, z, z + 1})
                for (int other = Cell(nearX, nearZ); other != kEnd; other = bodies[other].nextInCell) {
                    touching[pushers] = other;
                    pushers += static_cast<size_t>(Pushes(other, index));
                }
        Vec3 push;
        for (size_t i = 0; i < pushers; ++i)
            push += PushFrom(touching[i], index);
        return ClampLength(push, 2 * body.radius);
    }

    /// Whether PushFrom() gives more than nothing.
    bool Pushes(int pusher, int pushed) const {
        const Body& other = bodies[pusher];
        const Body& body = bodies[pushed];
        const float reach = body.radius + other.radius;
        return (pusher != pushed) & (other.priority <= body.priority) &
               !((body.position - other.position).SqrLength() >= reach * reach);
    }

    Vec3 PushFrom(int pusher, int pushed) const {
        const Body& other = bodies[pusher];
        const Body& body = bodies[pushed];
        const Vec3 apart = body.position - other.position;
        const float reach = body.radius + other.radius;
        if (other.priority > body.priority || apart.SqrLength() >= reach * reach)
            return {};
        Vec3 direction = apart.WithY(0).Normalized();
        if (direction == Vec3()) {
            // On the very same spot: each pair parts along a line of its own.
            const auto angle = static_cast<float>(pusher + pushed);
            direction = Vec3(std::sin(angle), 0, std::cos(angle)) * (pushed > pusher ? 1.0f : -1.0f);
        }
        return direction * ((reach - apart.Length()) * (other.priority == body.priority ? 0.5f : 1));
    }

    std::vector<Body> bodies;
    /// Those that push the body being moved, in order; room for all.
    std::vector<int> touching;
    std::array<int, kGridSide * kGridSide> firstInCell{};
    float cellSize = 1;
};

void StepAgents() {
    static Crowd crowd;
    if (!EnabledList<NavAgent>::View().empty())
        crowd.Step(Time::Delta());
}

[[maybe_unused]] const bool kJoinedLoop = (Loop::AddSystem(Loop::Phase::Animation, StepAgents), true);

} // namespace

void NavAgent::Warp(Vec3 position) {
    Object()->SetPosition(OnGround(position));
}

void NavAgent::OnEnable() {
    EnabledList<NavAgent>::Add(this);
}

void NavAgent::OnDisable() {
    EnabledList<NavAgent>::Remove(this);
}
