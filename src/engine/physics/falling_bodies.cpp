#include "engine/physics/falling_bodies.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <list>
#include <map>
#include <optional>

#include "engine/core/block_pool.h"
#include "engine/physics/body.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/narrowphase.h"
#include "engine/physics/world.h"
#include "engine/scene/scene.h"

namespace engine::physics {
namespace {

constexpr float kMass = 1;
/// How far around a body solid colliders are looked for, besides the way it makes in a step.
constexpr float kReach = 0.5f;
/// Pairs that Bullet has room for before it turns to the heap.
constexpr int kPooledPairs = 256;
/// Bodies that may begin to fall in one frame before the list of them grows.
constexpr std::size_t kRoomForNewcomers = 32;

/// The simulation's own lists take their blocks from the block pool, so that a body that begins to fall, or a collider
/// that it comes near, asks nothing of the heap once a run has warmed up.
template <class T>
using Pooled = block_pool::Allocator<T>;

/// A falling body's counterpart in the simulation.
class Faller {
public:
    Faller(Body& falling, const World& world, btDynamicsWorld& into) : body(falling), dynamics(into) {
        Object& object = falling.Owner();
        const btTransform place = ToBullet(object.Position(), object.Rotation());
        object.ForEachBelow<Collider>(Hidden::Skip, [&](Collider& collider) {
            if (!collider.IsRunning() || collider.IsTrigger() || world.CarrierOf(collider.Owner()) != &object) return;
            const ColliderShape shape = collider.Shape();
            if (shape.kind == ColliderShape::Kind::Mesh) return;
            form.addChildShape(place.inverseTimes(PlaceOf(shape)), parts.emplace_back(MakeBulletShape(shape)).get());
            layers |= MaskOf(collider.Owner().Layer());
            layersMet |= world.LayersMeeting(collider.Owner().Layer());
        });

        btVector3 inertia;
        form.calculateLocalInertia(kMass, inertia);
        rigid.setMassProps(kMass, inertia);
        rigid.setCenterOfMassTransform(place);
        rigid.setActivationState(DISABLE_DEACTIVATION);
        dynamics.addRigidBody(&rigid, static_cast<int>(layers), static_cast<int>(layersMet));
    }
    ~Faller() { dynamics.removeRigidBody(&rigid); }

    /// Takes over what the game has done to the body since the last step.
    void ReadBody() {
        rigid.setCenterOfMassTransform(ToBullet(body->Owner().Position(), body->Owner().Rotation()));
        rigid.setLinearVelocity(ToBullet(body->velocity));
        rigid.setGravity(ToBullet(body->useGravity ? -kUp * Physics::kGravity : Vec3()));
    }

    void WriteBody() const {
        body->Owner().SetPosition(FromBullet(rigid.getCenterOfMassPosition()));
        body->Owner().SetRotation(FromBullet(rigid.getOrientation()));
        body->velocity = FromBullet(rigid.getLinearVelocity());
    }

    std::span<Proxy*> Surroundings(World& world) const {
        btVector3 min, max;
        rigid.getAabb(min, max);
        const Vec3 reach = glm::abs(body->velocity) * Time::kPhysicsStep + kReach;
        return world.Near(Bounds::FromMinMax(FromBullet(min) - reach, FromBullet(max) + reach), layersMet);
    }

    const Ref<Body> body;

private:
    btDynamicsWorld& dynamics;
    LayerMask layers = 0;
    LayerMask layersMet = 0;
    std::vector<std::unique_ptr<btCollisionShape>, Pooled<std::unique_ptr<btCollisionShape>>> parts;
    btCompoundShape form{/*enableDynamicAabbTree=*/false};
    btRigidBody rigid{kMass, nullptr, &form};
};

/// A solid collider near a falling body, which that cannot push.
class Obstacle {
public:
    Obstacle(const Proxy& proxy, LayerMask layersMet, btDynamicsWorld& into)
        : shape(proxy.shape), form(MakeBulletShape(shape)), dynamics(into) {
        object.setCollisionShape(form.get());
        object.setWorldTransform(PlaceOf(shape));
        object.setActivationState(ISLAND_SLEEPING);
        dynamics.addCollisionObject(&object, static_cast<int>(MaskOf(proxy.layer)), static_cast<int>(layersMet));
    }
    ~Obstacle() { dynamics.removeCollisionObject(&object); }

    bool HasFormOf(const Proxy& proxy) const {
        return shape.extents == proxy.shape.extents && shape.mesh == proxy.shape.mesh;
    }
    void MoveTo(const Proxy& proxy) { object.setWorldTransform(PlaceOf(proxy.shape)); }

    bool isNeeded = false;

private:
    ColliderShape shape;
    std::unique_ptr<btCollisionShape> form;
    btDynamicsWorld& dynamics;
    btCollisionObject object;
};

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
    return pools;
}

/// Bullet's solver, which can be given room ahead for the bodies of an island: it sizes its list of them to each larger
/// island that it meets.
class Solver : public btSequentialImpulseConstraintSolver {
public:
    /// And one for the solid colliders, which share one.
    void MakeRoom(int bodies) { m_tmpSolverBodyPool.reserve(bodies + 1); }
};

bool Falls(const Ref<Body>& body) {
    return body && body->IsRunning() && !body->IsKinematic();
}

/// Makes the shapes that every body of the scene would fall with, all at once as a faller would, and ends them again,
/// so that the block pool keeps blocks of their sizes for as many as the level could let fall together.
void MakeShapesOnce() {
    using Parts = std::vector<std::unique_ptr<btCollisionShape>, Pooled<std::unique_ptr<btCollisionShape>>>;
    std::list<Parts> parts;
    std::list<btCompoundShape> forms;
    for (Object* root : Scene::Roots()) {
        root->ForEachBelow<Body>(Hidden::Include, [&](Body& body) {
            Parts& own = parts.emplace_back();
            btCompoundShape& form = forms.emplace_back(/*enableDynamicAabbTree=*/false);
            body.Owner().ForEachBelow<Collider>(Hidden::Include, [&](const Collider& collider) {
                if (collider.IsTrigger()) return;
                const ColliderShape shape = collider.Shape();
                if (shape.kind == ColliderShape::Kind::Mesh) return;
                form.addChildShape(btTransform::getIdentity(), own.emplace_back(MakeBulletShape(shape)).get());
            });
        });
    }
    forms.clear();  // before the parts that they hold
}

}  // namespace

class FallingBodies::Simulation {
public:
    Simulation() {
        newcomers.reserve(kRoomForNewcomers);
        // The broadphase's trees keep the stack of their pair walks; this is the size that Bullet gives it at first.
        for (btDbvt& tree : broadphase.m_sets) tree.m_stkStack.reserve(btDbvt::DOUBLE_STACKSIZE);
    }

    void MakeRoom(std::size_t bodies) {
        MakeShapesOnce();
        solver.MakeRoom(static_cast<int>(bodies));
        if (fallers.size() + spares.size() < bodies) spares.resize(bodies - fallers.size());
    }

    void Add(Body& body) {
        DropFallers([&](const Faller& faller) { return faller.body.Get() == &body; });
        if (std::ranges::find(newcomers, Ref(&body)) == newcomers.end()) newcomers.emplace_back(body);
    }

    void Step(World& world) {
        DropFallers([](const Faller& faller) { return !Falls(faller.body); });
        for (const Ref<Body>& body : newcomers) {
            if (!Falls(body)) continue;
            if (spares.empty()) spares.emplace_back();
            fallers.splice(fallers.end(), spares, spares.begin());
            fallers.back().emplace(*body, world, dynamics);
        }
        newcomers.clear();

        for (std::optional<Faller>& faller : fallers) faller->ReadBody();
        UpdateObstacles(world);
        if (fallers.empty()) return;
        dynamics.stepSimulation(Time::kPhysicsStep, /*maxSubSteps=*/0);
        for (const std::optional<Faller>& faller : fallers) faller->WriteBody();
    }

private:
    /// A faller ends in its place in the list, which is kept among the spares for the next one.
    template <class Drop>
    void DropFallers(Drop drop) {
        for (auto faller = fallers.begin(); faller != fallers.end();) {
            const auto next = std::next(faller);
            if (drop(**faller)) {
                faller->reset();
                spares.splice(spares.end(), fallers, faller);
            }
            faller = next;
        }
    }

    void UpdateObstacles(World& world) {
        for (const std::optional<Faller>& faller : fallers) {
            for (const Proxy* proxy : faller->Surroundings(world)) {
                if (!proxy->isTrigger && !IsFalling(*proxy)) KeepObstacle(*proxy, world);
            }
        }
        std::erase_if(obstacles, [](const auto& entry) { return !entry.second.isNeeded; });
        for (auto& [serial, obstacle] : obstacles) obstacle.isNeeded = false;
    }

    bool IsFalling(const Proxy& proxy) const {
        return std::ranges::any_of(
            fallers, [&](const std::optional<Faller>& f) { return &f->body->Owner() == proxy.carrier.Get(); });
    }

    void KeepObstacle(const Proxy& proxy, const World& world) {
        const auto known = obstacles.find(proxy.serial);
        if (known != obstacles.end() && !known->second.HasFormOf(proxy)) obstacles.erase(known);
        Obstacle& obstacle =
            obstacles.try_emplace(proxy.serial, proxy, world.LayersMeeting(proxy.layer), dynamics).first->second;
        obstacle.MoveTo(proxy);
        obstacle.isNeeded = true;
    }

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    Solver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};

    std::vector<Ref<Body>> newcomers;
    /// Each faller in a place of its own, as Bullet keeps its address; places are kept for the next ones in `spares`.
    std::list<std::optional<Faller>, Pooled<std::optional<Faller>>> fallers;
    std::list<std::optional<Faller>, Pooled<std::optional<Faller>>> spares;
    /// By the serial of their proxies.
    std::map<std::uint64_t, Obstacle, std::less<>, Pooled<std::pair<const std::uint64_t, Obstacle>>> obstacles;
};

FallingBodies::FallingBodies() : simulation(std::make_unique<Simulation>()) {}
FallingBodies::~FallingBodies() = default;

void FallingBodies::MakeRoom(std::size_t bodies) {
    simulation->MakeRoom(bodies);
}

void FallingBodies::Add(Body& body) {
    simulation->Add(body);
}

void FallingBodies::Step(World& world) {
    simulation->Step(world);
}

}  // namespace engine::physics
