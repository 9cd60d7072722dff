/*
 * Checks the scene's life cycle, lookups, references, events, routines, transforms, random numbers
 * and spare copies, mostly through the order in which hooks run. Witness components write their
 * hooks to the shared list heard, and TakeHeard empties it, so an assertion sees what happened
 * since the last take. The fixture gives each test its own TestRun with the test's component types
 * and two small scenes. Objects come from JSON through run.Build or from Object::Create, and
 * run.Step moves the frames on. The last tests turn to rotation, placement and chance, where
 * expected values are worked out by hand.
 */
#include "engine/scene/scene.h"

#include <fmt/format.h>
#include <set>

#include "engine/content/content.h"
#include "engine/core/random.h"
#include "engine/scene/running_set.h"
#include "engine/scene/spare_copies.h"
#include "tests/support/test_run.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Belongs to a run, so Restart leaves it empty before the new scene's first hooks are written.
RunStatic<std::vector<std::string>> heard;

std::vector<std::string> TakeHeard() {
    return std::exchange(*heard, {});
}

/// Writes down each of its hooks, and does what the test says in its frame.
class Witness : public Component {
public:
    // Puts a reference inside a struct inside a list, so that copying has to follow references at
    // that depth too.
    struct Link {
        static void Describe(Fields<Link>& fields) { ENGINE_FIELDS(fields, target); }
        Ref<Object> target;
    };

    static void Describe(Fields<Witness>& fields) { ENGINE_FIELDS(fields, other, links); }

    // Notes 0 before its first wait and calls then right after noting 1. If then ends the routine,
    // no 2 may follow. Both parameters are taken by value because a coroutine keeps its own copies
    // of those across its waits, while a reference could outlive what it refers to.
    Routine Count(Wait wait, std::function<void()> then = {}) {
        for (int step = 0;; ++step) {
            Note(std::to_string(step));
            if (step == 1 && then) then();
            co_await wait;
        }
    }
    // Writes even when quiet is set, which silences just the hooks. Tests use this to hear
    // routines and events alone.
    void Note(const std::string& what) { heard->push_back(Owner().Name() + " " + what); }

    Ref<Witness> other;
    std::vector<Link> links;
    std::function<void()> eachFrame;
    bool sawOtherAtCreation = false;
    bool quiet = false;

private:
    void Hook(const std::string& name) {
        if (!quiet) Note(name);
    }
    void OnCreate() override {
        // Kept for the copy test: references must be filled in before OnCreate runs.
        sawOtherAtCreation = static_cast<bool>(other);
        Hook("create");
    }
    void OnEnable() override { Hook("enable"); }
    void OnFirstFrame() override { Hook("first"); }
    void OnFrame() override {
        Hook("frame");
        if (eachFrame) eachFrame();
    }
    void OnAfterFrame() override { Hook("after"); }
    void OnDisable() override { Hook("disable"); }
    void OnDestroy() override { Hook("destroy"); }
    void OnQuit() override { Hook("quit"); }
};

class EarlyWitness : public Witness {
public:
    static void Describe(Fields<EarlyWitness>& fields) {
        fields.Base<Witness>();
        // Witness sets no order of its own, so -100 puts this type ahead of it in each phase of a
        // frame.
        fields.ExecutionOrder(-100);
    }
};

/// Is listed while it runs.
class Lamp : public Component {
public:
    static void Describe(Fields<Lamp>&) {}

private:
    // There is no OnDisable to match: the membership has to let go of a stopped lamp without the
    // lamp's help.
    void OnEnable() override { membership.Join(*this); }

    RunningSet<Lamp>::Membership membership;
};

/// Interfaces that lie at other places in a component than its start, to test finding by type.
struct Priced {
    virtual ~Priced() = default;
    virtual int Price() const = 0;
};
struct Named {
    virtual ~Named() = default;
    // Takes up room so that the base after it starts at another address than the component.
    char padding[24] = {};
};
// Component comes first here and last in Kiosk. In both, a pointer to Priced differs from one to
// Component, and a lookup that merely reinterpreted the address would fail.
class Stall : public Component, public Named, public Priced {
public:
    int Price() const override { return 7; }
};
class Kiosk : public Named, public Priced, public Component {
public:
    int Price() const override { return 9; }
};

class SceneTest : public testing::Test {
protected:
    // Add runs the create and enable hooks before quiet can be set, so they are thrown away here.
    // So is everything else heard earlier; call this before the part that is measured.
    Witness& Quiet(const std::string& name) {
        Witness& witness = Object::Create(name).Add<Witness>();
        witness.quiet = true;
        TakeHeard();
        return witness;
    }

    // The load test reaches these scenes by number: 0 is ab_test and 1 is game.
    TestRun run{{.registerTypes = [](Registry& registry) { registry.Add<Witness, EarlyWitness, Stall, Kiosk>(); },
                 .files = {{"scenes/ab_test.json", R"({"children": {"First": {"Witness": {}}, "Kept": {}}})"},
                           {"scenes/game.json", R"({"children": {"Second": {}}})"}},
                 .gameContent = false}};
};

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 0.001f) << actual.x << ", " << actual.y << ", " << actual.z;
}

}  // namespace

TEST_F(SceneTest, HooksRunStepByStepInExecutionOrder) {
    Object& root = run.Build(R"({"name": "A", "Witness": {}, "children": {"B": {"EarlyWitness": {}}}})");
    // B is the child, yet comes first through its execution order. Create and enable run in pairs,
    // one component after the other.
    EXPECT_THAT(TakeHeard(), ElementsAre("B create", "B enable", "A create", "A enable"));

    run.Step();
    // Within a step each phase goes through all components before the next phase begins.
    EXPECT_THAT(TakeHeard(), ElementsAre("B first", "A first", "B frame", "A frame", "B after", "A after"));

    // Destroy waits for the end of the next step, so both objects still get a full frame. After
    // that the disable hooks follow the execution order, but the destroy hooks go from parent to
    // child.
    root.Destroy();
    EXPECT_THAT(TakeHeard(), IsEmpty());
    run.Step();
    EXPECT_THAT(TakeHeard(), ElementsAre("B frame", "A frame", "B after", "A after", "B disable", "A disable",
                                         "A destroy", "B destroy"));
}

// Sizes that the merge passes leave in either of its two lists.
TEST_F(SceneTest, ComponentsShownTogetherStartInExecutionOrderAndOtherwiseInTheirPlace) {
    for (const int count : {7, 13}) {
        SCOPED_TRACE(count);
        // Under a hidden root the components are added without being created, so that SetActive
        // starts them together.
        Object& root = run.Build(R"({"name": "Root", "active": false})");
        std::vector<std::string> early;
        std::vector<std::string> late;
        for (int i = 0; i < count; ++i) {
            Object& child = Object::Create(fmt::format("C{}", i));
            child.SetParent(&root);
            // With 7 children C1 and C4 are early. The expected order is C1, C4, C0, C2, C3, C5,
            // C6, each with create and then enable.
            std::vector<std::string>& expected = i % 3 == 1 ? early : late;
            if (i % 3 == 1) {
                child.Add<EarlyWitness>();
            } else {
                child.Add<Witness>();
            }
            expected.push_back(child.Name() + " create");
            expected.push_back(child.Name() + " enable");
        }
        EXPECT_THAT(TakeHeard(), IsEmpty());

        root.SetActive(true);
        early.insert(early.end(), late.begin(), late.end());
        EXPECT_EQ(TakeHeard(), early);
        root.DestroyNow();
        // Drops the disable and destroy hooks, which would otherwise show up in the next round.
        TakeHeard();
    }
}

TEST_F(SceneTest, AHiddenObjectIsNotCreatedOrFoundUntilItIsShown) {
    Object& root =
        run.Build(R"({"children": {"A": {"active": false, "Witness": {}}, "B": {"active": false, "Witness": {}}}})");
    run.Step();
    EXPECT_EQ(root.FindBelow<Witness>(), nullptr);
    EXPECT_EQ(root.AllBelow<Witness>(Hidden::Include).size(), 2u);

    // Shown, hidden and shown again before a step: created once, enabled twice, and its first
    // frame still waits for the step. B is not shown at all, so not even its destroy hook runs.
    for (const bool shown : {true, false, true}) root.FindChild("A")->SetActive(shown);
    run.Step();
    root.DestroyNow();

    EXPECT_THAT(TakeHeard(), ElementsAre("A create", "A enable", "A disable", "A enable", "A first", "A frame",
                                         "A after", "A disable", "A destroy"));
}

TEST_F(SceneTest, FindingByTypeGivesTheInterfaceWhereverItLiesAndAsOftenAsAsked) {
    Object& root = run.Build(R"({"Stall": {}, "Witness": {}, "children": {"Shop": {"Kiosk": {}, "Stall": {}}}})");
    Object& shop = *root.FindChild("Shop");
    // Repeated so that a later lookup is held to the same answer as the first, including the
    // lookups that find nothing.
    for (int time = 0; time < 3; ++time) {
        SCOPED_TRACE(time);
        // The static_cast moves the pointer to where the interface lies, so equality shows that
        // Find made the same shift.
        EXPECT_EQ(root.Find<Priced>(), static_cast<Priced*>(&root.Get<Stall>()));
        EXPECT_EQ(shop.Find<Priced>(), static_cast<Priced*>(&shop.Get<Kiosk>()));
        EXPECT_EQ(shop.Find<Priced>()->Price(), 9);
        EXPECT_EQ(shop.Find<Named>(), static_cast<Named*>(&shop.Get<Kiosk>()));
        EXPECT_EQ(shop.Find<Witness>(), nullptr);
        EXPECT_EQ(root.Find<Kiosk>(), nullptr);
        EXPECT_EQ(root.Find<Component>(), root.Components()[0].get());

        std::vector<int> prices;
        for (const Ref<Priced>& priced : root.AllBelow<Priced>()) prices.push_back(priced->Price());
        // The root's own stall counts too, and the order is that of the tree: root 7, then the
        // shop's kiosk 9 and stall 7.
        EXPECT_THAT(prices, ElementsAre(7, 9, 7));
    }
}

TEST_F(SceneTest, ReferencesInACopyPointIntoTheCopyUnlessTheyLeadOutside) {
    Object& original = run.Build(R"({"Witness": {"other": "Child", "links": [{"target": "Child"}, {}]},
                                     "children": {"Child": {"Witness": {"other": ".."}}}})");
    Object& outside = Object::Create("Outside");
    // The second link leads out of the copied tree, so it is the one that must stay as it is.
    original.Get<Witness>().links[1].target = outside;

    const Witness& copy = Copy(original.Get<Witness>());

    EXPECT_TRUE(copy.sawOtherAtCreation);
    EXPECT_EQ(&copy.other->Owner(), copy.Owner().FindChild("Child"));
    // The child's ".." has to lead to the new parent, closing the circle within the copy.
    EXPECT_EQ(copy.other->other.Get(), &copy);
    EXPECT_EQ(copy.links[0].target.Get(), copy.Owner().FindChild("Child"));
    EXPECT_EQ(copy.links[1].target.Get(), &outside);
}

TEST_F(SceneTest, UsingADeadReferenceIsLoggedWithTypeAndPathAndTheFrameGoesOn) {
    Witness& user = Quiet("User");
    Witness& later = Quiet("Later");
    user.other = Quiet("Gone");
    user.other->Owner().DestroyNow();
    // A new Witness made right after the death could land in the freed place; the old reference
    // must not take it for its target.
    Quiet("TakesItsPlace");
    user.eachFrame = [&] { user.other->Note("used"); };
    later.eachFrame = [&] { later.Note("ran"); };

    run.Step();

    EXPECT_FALSE(user.other);
    // User's frame breaks off at the dead reference, so "used" is not written, but Later still
    // gets its turn.
    EXPECT_THAT(TakeHeard(), ElementsAre("Later ran"));
    ExpectLoggedError("User (Witness): used a reference to {anonymous}::Witness that is gone");
}

TEST_F(SceneTest, SubscriptionsEndWithTheirOwnerAndChangeOnlyBetweenRaises) {
    Event<const std::string&> event;
    Witness& a = Quiet("A");
    Witness& b = Quiet("B");
    Witness& c = Quiet("C");
    Witness& d = Quiet("D");
    // Makes four changes in the middle of a raise. B, though unsubscribed, still hears "one", and
    // D, newly subscribed, does not. C hears nothing, as its owner is gone at once. For "two" only
    // D is left.
    event.Subscribe(&a, [&](const std::string&) {
        event.Unsubscribe(&a);
        event.Unsubscribe(&b, &Witness::Note);
        event.Subscribe(&d, &Witness::Note);
        c.Owner().DestroyNow();
    });
    event.Subscribe(&b, &Witness::Note);
    event.Subscribe(&c, &Witness::Note);

    event.Raise("one");
    event.Raise("two");

    EXPECT_THAT(TakeHeard(), ElementsAre("B one", "D two"));
}

TEST_F(SceneTest, ACopyOfAnEventKeepsItsOwnSubscriptions) {
    Event<const std::string&> event;
    Witness& a = Quiet("A");
    Witness& b = Quiet("B");
    event.Subscribe(&a, &Witness::Note);
    Event<const std::string&> copy = event;
    copy.Subscribe(&b, &Witness::Note);
    // The copy was taken while A was subscribed, so A still hears "two" there, while "one" reaches
    // nobody.
    event.Unsubscribe(&a);

    event.Raise("one");
    copy.Raise("two");

    EXPECT_THAT(TakeHeard(), ElementsAre("A two", "B two"));
}

TEST_F(SceneTest, ARoutineRunsAtOnceAndThenKeepsItsWaits) {
    struct Case {
        Wait wait;
        float timeScale = 1;
        std::size_t stepsInSixtyFrames = 0;
    };
    // Sixty frames make about a second here. A tenth of a second gives one run at once and ten
    // more, so 11; half a second gives 3; 20 frames give 4, at 0, 20, 40 and 60. With the time
    // scale at 0, scaled seconds don't pass and just the first run is left.
    for (const auto& [wait, timeScale, steps] : {Case{Seconds(0.1f), 1, 11},
                                                 {Seconds(0.1f), 0, 1},
                                                 {UnscaledSeconds(0.5f), 0, 3},
                                                 {Frames(20), 1, 4},
                                                 {EndOfFrame(), 1, 61}}) {
        Time::SetScale(timeScale);
        Witness& witness = Quiet("A");
        const RoutineHandle routine = witness.StartRoutine(witness.Count(wait));

        run.Step(60);
        routine.Stop();
        // These further frames must add nothing, since the count below covers both halves.
        run.Step(60);

        EXPECT_EQ(TakeHeard().size(), steps);
    }
}

TEST_F(SceneTest, ARoutineEndsForGoodWithItsObjectEvenFromInside) {
    // Four ways to end a routine while it is itself running: destroying the object, destroying the
    // component, stopping all routines, and hiding.
    const std::function<void(Witness&)> endings[] = {
        [](Witness& self) { self.Owner().DestroyNow(); }, [](Witness& self) { self.DestroyComponent(); },
        [](Witness& self) { self.StopAllRoutines(); },
        [](Witness& self) {
            self.Hide();
            // A routine started while hidden doesn't run even its first part, or a second "A 0"
            // would be heard. Showing the object again must not revive the old one either.
            EXPECT_FALSE(self.StartRoutine(self.Count(NextFrame())).IsRunning());
            self.Show();
        }};
    for (const auto& end : endings) {
        Witness& witness = Quiet("A");
        const RoutineHandle routine = witness.StartRoutine(witness.Count(NextFrame(), [&] { end(witness); }));

        run.Step(5);

        EXPECT_THAT(TakeHeard(), ElementsAre("A 0", "A 1"));
        EXPECT_FALSE(routine.IsRunning());
    }
}

TEST_F(SceneTest, ASlowFrameSlowsTheGameButNotUnscaledTime) {
    run.options.framesPerSecond = 2;
    run.Step();
    // The frame lasts half a second, but game time moves by at most a fifteenth.
    EXPECT_FLOAT_EQ(Time::Now(), 1.0f / 15);
    EXPECT_FLOAT_EQ(Time::UnscaledNow(), 0.5f);
}

TEST_F(SceneTest, ALoadReplacesAllButTheKeptObjectsAndANewRunStartsAfresh) {
    run.options.scene = 0;
    run.Restart();
    Scene::KeepAcrossLoads(*Scene::FindObject("Kept"));
    const Ref<Object> kept = Scene::FindObject("Kept");

    Scene::Load(1);
    // The load is checked after a step, and by then First is gone.
    run.Step();
    EXPECT_EQ(Scene::FindObject("First"), nullptr);
    EXPECT_NE(Scene::FindObject("Second"), nullptr);
    EXPECT_TRUE(kept);

    run.Restart();
    // The new run has a Kept of its own, but this reference meant the old one and must not pass
    // over to it.
    EXPECT_FALSE(kept);
    EXPECT_THAT(*heard, ElementsAre("First create", "First enable"));
}

TEST_F(SceneTest, ARunningSetThatNoStepWalksStillLetsGoOfThoseThatStopped) {
    Object& kept = Object::Create("Kept");
    kept.Add<Lamp>();
    Object& blinking = Object::Create("Blinking");
    blinking.Add<Lamp>();
    // Joins again about 5,000 times with no ForEach in between; the bound below fails if stopped
    // entries pile up until a walk. The last blink is 9,999, an odd number, so the lamp ends
    // hidden.
    for (int blink = 0; blink < 10'000; ++blink) blinking.SetActive(blink % 2 == 0);

    EXPECT_LE(RunningSet<Lamp>::Listed(), 1'000u);
    std::vector<std::string> lit;
    RunningSet<Lamp>::ForEach([&](Lamp& lamp) { lit.push_back(lamp.Owner().Name()); });
    EXPECT_THAT(lit, ElementsAre("Kept"));
}

TEST_F(SceneTest, SpaceIsLeftHandedAndEulerAnglesGoZThenXThenY) {
    // Forward is z and right is x, so a positive quarter turn about y takes one to the other.
    ExpectNear(Euler(0, 90, 0) * kForward, kRight);
    ExpectNear(Euler(90, 0, 0) * kForward, -kUp);
    ExpectNear(Euler(90, 90, 90) * kRight, kRight);  // z: up, x: forward, y: right
    // Angles read back lie from 0 up to, but not including, 360: -20 becomes 340 and -45 becomes
    // 315.
    ExpectNear(EulerAngles(Euler(-20, 200, -45)), {340, 200, 315});
    ExpectNear(LookRotation({1, 0, 0}) * kRight, -kForward);
    EXPECT_FLOAT_EQ(SignedAngle(kForward, kRight, kUp), 90);
    // Too short to have a usable direction, so the result is zero rather than a division by almost
    // nothing.
    EXPECT_EQ(Normalized(Vec3(0.000001f)), Vec3(0));
}

TEST_F(SceneTest, EulerAnglesReadBackWithinATurnAndGiveTheSameRotation) {
    RandomGenerator random(5);
    // Corner cases first. At 90 or -90 about x, the y and z turns share an axis and can't be told
    // apart. The tiny negative angle is a trap too: 360 - 0.00001 rounds to exactly 360 in a
    // float, which is out of range.
    std::vector<Vec3> angles = {{0, 0, 0},         {90, 0, 0},  {-90, 30, 0}, {270, 45, 10},    {0, 360, 0},
                                {0, -0.00001f, 0}, {180, 0, 0}, {0, 0, -180}, {720, -720, 1080}};
    for (int draw = 0; draw < 500; ++draw) {
        angles.push_back({random.Range(-720.0f, 720.0f), random.Range(-720.0f, 720.0f), random.Range(-720.0f, 720.0f)});
    }
    for (const Vec3& given : angles) {
        const Quat rotation = Euler(given);
        const Vec3 read = EulerAngles(rotation);
        SCOPED_TRACE(fmt::format("{} {} {} read as {} {} {}", given.x, given.y, given.z, read.x, read.y, read.z));
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(read[axis], 0);
            EXPECT_LT(read[axis], 360);
        }
        // The angles may differ from those given, so the rotations are compared. A quaternion and
        // its negative are the same rotation, hence the absolute value.
        EXPECT_GT(std::abs(glm::dot(Euler(read), rotation)), 0.99999f);
    }
}

TEST_F(SceneTest, RandomWholeNumbersLeaveOutTheEndAndASeedRepeatsThem) {
    const auto draw = [](std::uint64_t seed) {
        RandomGenerator random(seed);
        std::vector<int> drawn;
        for (int time = 0; time < 1000; ++time) drawn.push_back(random.Range(-2, 3));
        drawn.push_back(random.Range(5, 5));
        // An end before the start counts as empty too and gives the start, 5.
        drawn.push_back(random.Range(5, 2));
        return drawn;
    };
    const std::vector<int> drawn = draw(3);
    EXPECT_THAT(std::set(drawn.begin(), drawn.end() - 2), ElementsAre(-2, -1, 0, 1, 2));
    EXPECT_THAT(std::vector(drawn.end() - 2, drawn.end()), ElementsAre(5, 5)) << "an empty range gives its start";
    EXPECT_EQ(draw(3), drawn);
    EXPECT_NE(draw(4), drawn);
}

TEST_F(SceneTest, AChildFollowsItsParentAndKeepsItsPlaceWhenItChangesParent) {
    Object& parent =
        run.Build(R"({"at": [1, 0, 0], "turn": [0, 90, 0], "scale": 2, "children": {"Child": {"at": [0, 0, 1]}}})");
    Object& child = *parent.FindChild("Child");
    // The child's 1 forward is doubled, turned to the right and added to the parent's place: 1 + 2
    // = 3 along x.
    ExpectNear(child.Position(), {3, 0, 0});
    parent.Translate(kUp);
    ExpectNear(child.Position(), {3, 1, 0});

    child.SetParent(nullptr);
    // A zero direction says nothing about where to face, so the child must keep facing right.
    child.SetForward(Vec3(0));
    ExpectNear(child.LocalPosition(), {3, 1, 0});
    ExpectNear(child.Forward(), kRight);
    ExpectNear(child.LocalScale(), Vec3(2));

    child.SetParent(&parent, Keep::Local);
    // The local place (3, 1, 0) is kept this time: doubled to (6, 2, 0), turned to (0, 2, -6),
    // then moved by the parent's (1, 1, 0).
    ExpectNear(child.Position(), {1, 3, -6});
    // A parent under its own child would close a circle in the tree, so it is refused.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(SceneTest, ASpareCopyIsPlacedAndCreatedAsANewCopyWouldBe) {
    Witness& original = Quiet("Cake");
    original.quiet = false;  // the copies tell of their hooks
    original.Owner().SetLocalPosition({1, 2, 3});
    original.Owner().SetLocalRotation(Euler({0, 30, 0}));
    const Template<Witness> cake(&original);
    Object& table = Object::Create("Table");
    // Moved and turned, unlike the shelf, so that mixing up local and world placement would show.
    table.SetPosition({5, 0, 0});
    table.SetRotation(Euler({0, 90, 0}));
    Object& shelf = Object::Create("Shelf");

    SpareCopies<Witness> spares;
    spares.Fill(cake, shelf, 2);
    EXPECT_THAT(TakeHeard(), IsEmpty()) << "a spare waits uncreated";
    EXPECT_EQ(spares.Count(), 2u);

    // Two spares serve three placements. The third finds none left, so Take has to fall back to a
    // new copy, and nothing in the result may give that away.
    for (const Placement& placement : {Placement{.parent = &table}, Placement{.parent = &table, .position = Vec3(7)},
                                       Placement{.parent = &shelf, .rotation = Euler({10, 0, 0})}}) {
        const Witness& made = cake.Instantiate(placement);
        const std::vector<std::string> madeHeard = TakeHeard();
        EXPECT_THAT(madeHeard, ElementsAre("Cake create", "Cake enable"));
        const Witness& taken = spares.Take(cake, placement);
        EXPECT_EQ(TakeHeard(), madeHeard);
        EXPECT_NE(&taken, &made);
        EXPECT_EQ(taken.Owner().Parent(), placement.parent);
        // The new copy was put under the same parent just before, so the spare must be moved
        // behind it to the end.
        EXPECT_EQ(taken.Owner().SiblingIndex(), static_cast<int>(placement.parent->Children().size()) - 1);
        EXPECT_TRUE(taken.Owner().IsActive());
        EXPECT_EQ(taken.Owner().LocalPosition(), made.Owner().LocalPosition());
        EXPECT_EQ(taken.Owner().LocalRotation(), made.Owner().LocalRotation());
        ExpectNear(taken.Owner().Position(), made.Owner().Position());
    }
    EXPECT_EQ(spares.Count(), 0u) << "the third was a new copy";
}
