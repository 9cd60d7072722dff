/*
 * Drives an Animator from graphs written as JSON and checks what it does to a small puppet: the
 * place, angles and scale of an arm, whether a hidden part shows, and how often a bell is rung.
 * Build puts a graph into a new puppet and points the fixture's references at it, after which a
 * test sets parameters or plays states and lets time pass. Keys are relative to the pose at rest:
 * places add to it and scales multiply it. The last test covers SpineLean, which needs no graph.
 */
#include "engine/animation/animator.h"

#include "engine/animation/spine_lean.h"
#include "engine/content/content_value.h"
#include "tests/support/test_run.h"

namespace engine {
namespace {

constexpr float kClose = 0.001f;

// Gives the graphs' events something to call. The bell sits on the root, above the animator, so
// Break destroys the animator too, in the midst of its own event.
struct Bell : Component {
    static void Describe(Fields<Bell>& fields) {
        fields.Action("Ring", [](Bell& bell) { ++bell.rings; });
        fields.Action("Break", [](Bell& bell) { bell.Owner().DestroyNow(); });
    }

    int rings = 0;
};

/// A puppet with an arm that rests at x = 1 and a hidden tear, below an object with a bell.
class AnimatorTest : public testing::Test {
protected:
    // Takes the members of the graph without its outer braces. When the graph is faulty this
    // throws before `root` is assigned.
    void Build(const std::string& graph) {
        root = run.Build(R"({"Bell": {}, "children": {"Puppet": {"Animator": {"graph": {)" + graph + R"(}},
            "children": {"Body": {"children": {"Arm": {"at": [1, 0, 0], "scale": 2}, "Tear": {"active": false}}}}}}})");
        animator = root->FindBelow<Animator>();
        arm = root->FindNamed("Arm");
    }
    float ArmX() const { return arm->LocalPosition().x; }

    // A frame lasts 0.05 seconds, so the waits in these tests, such as 0.25 or 1.75, are whole
    // numbers of frames.
    TestRun run{
        {.registerTypes = [](Registry& types) { types.Add<Bell>(); }, .gameContent = false, .framesPerSecond = 20}};
    Ref<Object> root;
    Ref<Animator> animator;
    Ref<Object> arm;
};

TEST_F(AnimatorTest, KeysAreSpreadOrTimedAndLoopSmoothly) {
    struct Case {
        std::string clip;
        float seconds, x;
    };
    // The arm rests at 1, which is added to each key. In a loop the way back to the first key
    // takes its share: two keys over 2 seconds stand at 0 and 1, and at 1.75 three quarters of the
    // way back leave 4 * 0.25 = 1 if linear, so x = 2. Eased, three quarters become 0.84375, which
    // leaves 0.625 and x = 1.625. Without a loop the last key falls on the end and is held. Timed
    // keys may come in any order.
    const Case cases[] = {
        {R"("tracks": {"Arm": {"at": [2, 0, 0]}})", 0.3f, 3},
        {R"("tracks": {"Arm": {"at": [[0,0,0], [4,0,0]]}}, "length": 2)", 3, 5},
        {R"("tracks": {"Arm": {"at": [[0,0,0], [4,0,0]]}}, "length": 2)", 1.75f, 1.625f},
        {R"("tracks": {"Arm": {"at": [[0,0,0], [4,0,0]], "linear": true}}, "length": 2)", 1.75f, 2},
        {R"("tracks": {"Arm": {"at": [[0,0,0], [4,0,0]], "phase": 0.25}})", 0.25f, 5},
        {R"("tracks": {"Arm": {"at": [[0,0,0], [4,0,0]]}}, "loop": false)", 2.25f, 5},
        {R"("tracks": {"Arm": {"at": [[0,0,0], [4,0,0], [4,0,0], [0,0,0]]}}, "length": 2)", 0.75f, 5},
        {R"("tracks": {"Body/Arm": {"at": {"0.75": [4,0,0], "0.25": [0,0,0]}}})", 1, 3},
        {R"("tracks": {"Arm": {"at": [[0,0,0], [4,0,0]]}}, "speed": 2)", 0.25f, 5},
    };
    for (const auto& [clip, seconds, x] : cases) {
        Build(R"("states": {"Only": {)" + clip + "}}");
        run.Wait(seconds);
        EXPECT_NEAR(ArmX(), x, kClose) << clip;
    }
}

TEST_F(AnimatorTest, FadesToAStateAndBackToRest) {
    Build(R"("triggers": ["Cry"], "states": {"Idle": {"fade": 0.5}, "Cry": {"on": "Cry", "next": "Idle", "fade": 0.5,
        "tracks": {"Arm": {"at": [2, 0, 0], "turn": [0, 40, 0], "scale": 1.5}, "Tear": {"active": true}}}})");
    run.Wait(1);
    arm->SetLocalX(10);
    animator->SetTrigger("Cry");

    run.Wait(0.25);
    // Half of the fade adds half of the key's 2 to where the game had put the arm, 10. Had the
    // animator held on to the first rest at 1, the arm would be drawn back from there.
    EXPECT_NEAR(ArmX(), 11, kClose) << "an arm that nothing keyed was the game's to move";
    run.Wait(0.5);
    EXPECT_NEAR(arm->LocalAngles().y, 40, 0.01f);
    // The rest scale of 2 times the key's 1.5.
    EXPECT_EQ(arm->LocalScale(), Vec3(3));
    EXPECT_TRUE(root->FindNamed("Tear")->IsActive());

    run.Wait(1);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    // Back to the place the game chose, not to the one the puppet was built with.
    EXPECT_EQ(ArmX(), 10);
    EXPECT_EQ(arm->LocalScale(), Vec3(2));
    EXPECT_FALSE(root->FindNamed("Tear")->IsActive());
}

TEST_F(AnimatorTest, TriggersWaitUntilUsedAndAreServedInOrder) {
    Build(R"("triggers": ["Kiss", "Stop", "Land"], "bools": ["cheer"], "floats": ["height"],
        "states": {"Idle": {}, "Kiss": {"on": "Kiss"}, "Stand": {"on": "Stop"}, "Cheer": {}},
        "transitions": [{"to": "Cheer", "when": ["cheer", "height > 2"]},
                        {"from": "Cheer", "to": "Idle", "when": ["Land", "!cheer"]}])");
    // Set in another order than they are declared in. Stop is served first and leads to Stand,
    // then Kiss leads on to Kiss; the declared order would end in Stand. Land has no use yet and
    // waits, and Cheer still lacks its height.
    animator->SetTrigger("Land");
    animator->SetTrigger("Stop");
    animator->SetTrigger("Kiss");
    animator->SetBool("cheer", true);
    run.Step(3);
    EXPECT_EQ(animator->CurrentState(), "Kiss");

    animator->SetFloat("height", 3);
    run.Step(3);
    EXPECT_EQ(animator->CurrentState(), "Cheer");

    // Land has been waiting since the start, so clearing the bool is all that the way to Idle
    // still needs. Using the trigger also resets it.
    animator->SetBool("cheer", false);
    run.Step();
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_FALSE(animator->GetBool("Land"));
}

TEST_F(AnimatorTest, ParametersPickTheClipAndWhereItStarts) {
    Build(R"("floats": ["kind", "start"], "states": {"Idle": {}, "Walk": {"by": "kind", "offset": "start", "clips": [
        {"tracks": {"Arm": {"at": [-1, 0, 0]}}}, {"tracks": {"Arm": {"at": [[0,0,0], [4,0,0]]}}}]}})");
    root->Hide();
    // Beyond the two clips, which gives the second one.
    animator->SetFloat("kind", 7);
    animator->SetFloat("start", 0.25f);
    animator->SetSpeed(0.5f);
    animator->Play("Walk");
    root->Show();
    run.Wait(0.5);
    // Half a second at half speed is 0.25 of the clip, and the offset of 0.25 makes it 0.5, where
    // the second key stands. The state was played while the puppet was hidden and is kept when it
    // shows.
    EXPECT_NEAR(ArmX(), 5, kClose);

    animator->SetFloat("kind", 0);
    run.Wait(0.5);
    // The other clip takes over in the running state without another Play: 1 - 1 = 0.
    EXPECT_EQ(ArmX(), 0);

    root->Hide();
    root->Show();
    run.Step();
    // Hiding ends the state, so the puppet comes back in Idle with its arm at rest.
    EXPECT_EQ(ArmX(), 1);
}

TEST_F(AnimatorTest, ALayerOverridesOnlyWhatItKeysByItsWeight) {
    Build(R"("states": {"Walk": {"tracks": {"Arm": {"at": [2, 0, 0], "scale": 2}}}},
        "layers": [{"states": {"Carry": {"tracks": {"Arm": {"at": [6, 0, 0]}}}}}])");
    // Layer 0 is the graph's own states and layer 1 the first added one. They put the arm at 3 and
    // 7, so a weight of 0.25 gives 3 + 0.25 * 4 = 4. The scale stays at 2 * 2, as the layer has no
    // key for it.
    for (const auto& [weight, x] : {std::pair{0.0f, 3.0f}, {1.0f, 7.0f}, {0.25f, 4.0f}}) {
        animator->SetLayerWeight(1, weight);
        run.Step();
        EXPECT_EQ(ArmX(), x);
        EXPECT_EQ(arm->LocalScale(), Vec3(4));
    }
}

TEST_F(AnimatorTest, EventsComeOnceAPassAndMayDestroyTheAnimator) {
    Build(R"("states": {"Loop": {"events": {"Ring": 0}}, "Once": {"loop": false, "events": {"Ring": 1}},
        "End": {"events": {"Break": 0, "Ring": 0}}})");
    run.Wait(2.5);
    // The event at 0 comes at the start of each pass: at 0, 1 and 2 seconds.
    EXPECT_EQ(root->Get<Bell>().rings, 3);

    animator->Play("Once");
    run.Wait(3);
    // An event at the very end of a clip that does not loop still comes, and does not repeat while
    // the end is held.
    EXPECT_EQ(root->Get<Bell>().rings, 4);

    // Break destroys the root while another event is still due at the same moment, and the
    // references must then test as empty.
    animator->Play("End");
    run.Step(2);
    EXPECT_FALSE(root);
}

TEST_F(AnimatorTest, AnUnknownNameFromCodeIsLoggedOnce) {
    Build(R"("states": {"Idle": {}})");
    for (int i = 0; i < 2; ++i) {
        animator->SetTrigger("Dance");
        animator->Play("Sleep");
        animator->SetLayerWeight(2, 1);
    }
    for (const char* missing : {"parameter \"Dance\"", "state \"Sleep\"", "layer \"2\""}) {
        ExpectLoggedError(missing);
        EXPECT_EQ(CountLogged(missing), 1);
    }
}

TEST_F(AnimatorTest, FaultsInAGraphAreNamed) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("tracks": {"Tail": {"scale": 2}})", "Tail"},
        {R"("tracks": {"Arm": {"trun": [0, 0, 1]}})", "trun"},
        {R"("tracks": {"Arm": {"scale": {"1.5": 2}}})", "1.5"},
        {R"("on": "Jump")", "Jump"},
        {R"("on": "f >= 1")", "f >= 1"},
        {R"("next": "Gone")", "Gone"},
        {R"("clips": [{}, {}])", "by"},
        {R"("length": 0)", "length"},
    };
    for (const auto& [state, named] : cases) {
        const std::string graph = R"("floats": ["f"], "states": {"Only": {)" + state + "}}";
        EXPECT_THAT([&] { Build(graph); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(named))) << state;
    }
    // The same missing part as in the first case, allowed here because the state is marked
    // optional.
    Build(R"("states": {"Only": {"optional": true, "tracks": {"Tail": {"scale": 2}}}})");
    run.Step();
}

TEST_F(AnimatorTest, TheSpineLeansTowardsItsTargetWithoutAddingUp) {
    root = run.Build(R"({"SpineLean": {"spine": "Spine", "target": "Target", "weight": 0.02},
        "children": {"Spine": {}, "Target": {"at": [50, 0, 0]}}})");
    const Object& spine = *root->FindChild("Spine");
    run.Step(5);
    // The target's offset of 50 times 0.02 adds 1 to the right of an up of 1, a lean of 45
    // degrees. Five frames give the same lean as one only if each starts from the upright pose.
    EXPECT_LT(glm::distance(spine.Up(), Normalized(Vec3(1, 1, 0))), kClose);

    root->Get<SpineLean>().SetWeight(0);
    run.Step();
    EXPECT_EQ(spine.Up(), kUp);
}

}  // namespace
}  // namespace engine
