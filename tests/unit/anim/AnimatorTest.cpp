/*
 * Checks how animation clips turn time into poses and events, from the bare track evaluation up to
 * an Animator driven by whole world frames. Most tests set up an object inside a build scope, step
 * frames of chosen length, and then read the transform, the colours or the log to which the bound
 * handlers append their names. Many steps are binary fractions such as 0.25, so that sums of them
 * land exactly on key and event times. The world is global and handlers point back at the fixture,
 * so the world is reset around each fixture test, while the log still exists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimPose.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

AnimTrack Track(AnimProperty p, std::vector<Keyframe> keys) { return {p, std::move(keys)}; }

// Holds the animated object and the log of fired events. The handlers capture the fixture itself,
// so it has to outlive every animator that can still fire.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        log.clear();
    }
    void TearDown() override { World::Reset(); }

    // An object with an animator, built in one scope as a template would build it.
    Animator& MakeAnimated(std::vector<AnimClip> clips, std::string defaultClip = "",
                           std::vector<std::string> handlerNames = {}) {
        // Activation waits for the end of the scope, so clips, default clip and handlers are all
        // in place when the animator is enabled. Without it the component would be enabled inside
        // AddComponent, with no clips yet.
        World::BeginBuild();
        GameObject& o = GameObject::Create("animated");
        obj = &o;
        Animator& a = o.AddComponent<Animator>();
        a.clips = std::move(clips);
        a.defaultClip = std::move(defaultClip);
        // The name is captured by copy, because the list of names is gone once this function
        // returns.
        for (const std::string& h : handlerNames) a.BindHandler(h, [this, h] { log.push_back(h); });
        World::EndBuild();
        return a;
    }

    int Count(const std::string& name) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& s : log) n += s == name;
        return n;
    }

    GameObject* obj = nullptr;
    std::vector<std::string> log;
};

TEST(AnimPoseTest, InterpolatesLinearlyAndHoldsPastTheEnds) {
    // A step at t = 1: 10 just before, 20 from 1 on.
    AnimTrack track = Track(AnimProperty::Alpha, {{0, 0}, {1, 10}, {1, 20}, {2, 40}});
    // Times before the first key give its value and times after the last key give the last value.
    // In between, 0.25 lies a quarter of the way from 0 to 10 and gives 2.5, and 1.5 lies halfway
    // from 20 to 40 and gives 30.
    struct Case {
        float time, expected;
    } cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f},  {0.25f, 2.5f}, {0.999f, 9.99f},
                 {1.0f, 20.0f}, {1.5f, 30.0f}, {2.0f, 40.0f}, {5.0f, 40.0f}};
    for (const Case& c : cases) EXPECT_NEAR(AnimPose::Evaluate(track, c.time), c.expected, 1e-4f) << "t=" << c.time;

    // With a single key there is nothing to interpolate, so its value holds on both sides of its
    // time. A track with no keys gives 0.
    AnimTrack single = Track(AnimProperty::Scale, {{0.5f, 3.0f}});
    EXPECT_EQ(AnimPose::Evaluate(single, 0.0f), 3.0f);
    EXPECT_EQ(AnimPose::Evaluate(single, 9.0f), 3.0f);
    EXPECT_EQ(AnimPose::Evaluate(Track(AnimProperty::Scale, {}), 1.0f), 0.0f);
}

TEST(AnimPoseTest, ClipLengthFallsBackToTheLastKeyOrEvent) {
    // A length of 0 means the length is derived: the last key is at 0.5 and the event at 0.8, so
    // the later one, 0.8, counts. An explicit length of 2 takes precedence.
    AnimClip clip{"c", 0.0f, false, {Track(AnimProperty::Alpha, {{0, 0}, {0.5f, 1}})}, {{0.8f, "e"}}};
    EXPECT_EQ(Animator::ClipLength(clip), 0.8f);
    clip.length = 2.0f;
    EXPECT_EQ(Animator::ClipLength(clip), 2.0f);
}

TEST_F(AnimatorTest, PlaysTheDefaultClipFromItsFirstPoseOnActivation) {
    AnimClip grow{"Grow", 1.0f, false, {Track(AnimProperty::Scale, {{0, 0.5f}, {1, 1.5f}})}, {}};
    World::BeginBuild();
    GameObject& o = GameObject::Create("o");
    // The z scale of 7 is a marker: a Scale track drives x and y only, so 7 must survive every
    // pose.
    o.transform().SetLocalScale({1, 1, 7});
    Animator& a = o.AddComponent<Animator>();
    a.clips = {grow};
    a.defaultClip = "Grow";
    World::EndBuild();
    // The first pose shows before any frame, so nothing flashes at its authored scale.
    EXPECT_EQ(o.transform().localScale(), Vector3(0.5f, 0.5f, 7));
    EXPECT_EQ(a.currentClip(), "Grow");

    World::RunFrame(0.25f);  // Start; the tick advances by the frame step
    EXPECT_FLOAT_EQ(a.clipTime(), 0.25f);
    // A quarter of the way from 0.5 to 1.5.
    EXPECT_FLOAT_EQ(o.transform().localScale().x, 0.75f);
    EXPECT_FLOAT_EQ(o.transform().localScale().y, 0.75f);
    EXPECT_EQ(o.transform().localScale().z, 7.0f);
    // Six frames make 1.5 s in all, past the clip's 1 s, so a clip that does not loop has stopped.
    for (int i = 0; i < 5; ++i) World::RunFrame(0.25f);
    EXPECT_FALSE(a.isPlaying());
    EXPECT_FLOAT_EQ(o.transform().localScale().x, 1.5f);  // held at the end

    // Paused: game time stands still, so does the clip.
    o.SetActive(false);
    // Activating the object again restarts the default clip, which gives the paused check below a
    // clean start at time 0.
    o.SetActive(true);
    EXPECT_EQ(a.clipTime(), 0.0f);
    Time::timeScale = 0.0f;
    World::RunFrame(0.25f);
    EXPECT_EQ(a.clipTime(), 0.0f);
    EXPECT_FLOAT_EQ(o.transform().localScale().x, 0.5f);
}

TEST_F(AnimatorTest, OnTheRealClockAClipPlaysWhileTheGameIsPausedAndFromAGivenTime) {
    AnimClip grow{"Grow", 1.0f, false, {Track(AnimProperty::Scale, {{0, 0.5f}, {1, 1.5f}})}, {}};
    struct Case {
        bool unscaled;
        float timeScale;
        float expectedTime;
    };
    // The last case tells the two clocks apart at half speed: the scaled clock would give 0.125,
    // the real one gives the full 0.25. The middle case is the ordinary pause, where the clip
    // stands still.
    for (const Case& c : {Case{true, 0.0f, 0.25f}, Case{false, 0.0f, 0.0f}, Case{true, 0.5f, 0.25f}}) {
        World::Reset();
        Animator& a = MakeAnimated({grow}, "Grow");
        a.unscaledTime = c.unscaled;
        Time::timeScale = c.timeScale;
        World::RunFrame(0.25f);
        EXPECT_FLOAT_EQ(a.clipTime(), c.expectedTime) << c.unscaled << " " << c.timeScale;
        // Restored here so that the part after the loop does not inherit the last case's half
        // speed.
        Time::timeScale = 1.0f;
    }
    // Started part-way: its pose there shows at once.
    Animator& a = MakeAnimated({grow});
    // A frame of zero length lets the object start without moving any clip time. There is no
    // default clip, so nothing plays until the call below.
    World::RunFrame(0.0f);
    a.Play("Grow", 0.5f);
    // Halfway from 0.5 to 1.5, read with no frame in between, so Play itself must apply the pose.
    EXPECT_FLOAT_EQ(obj->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(a.clipTime(), 0.5f);
}

TEST_F(AnimatorTest, DefaultClipSetAfterTheComponentWasAddedStillPlays) {
    GameObject& o = GameObject::Create("late");
    Animator& a = o.AddComponent<Animator>();  // OnEnable runs here, before the clips exist
    a.clips = {{"Spin", 1.0f, true, {Track(AnimProperty::RotationZ, {{0, 0}, {1, 90}})}, {}}};
    a.defaultClip = "Spin";
    World::RunFrame(0.25f);
    World::RunFrame(0.25f);
    EXPECT_EQ(a.currentClip(), "Spin");
    // Half of 90 degrees after two quarter-second frames: the first frame both picks up the late
    // default clip and advances it, so no time is lost.
    EXPECT_NEAR(o.transform().localEulerAngles().z, 45.0f, 1e-3f);
}

TEST_F(AnimatorTest, TracksReachTransformRectAndTintOfTheWholeHierarchy) {
    World::BeginBuild();
    GameObject& panel = GameObject::Create("panel");
    panel.AddComponent<RectTransform>().anchoredPosition = {5, 6};
    auto& img = panel.AddComponent<Image>();
    img.color = {0.1f, 0.2f, 0.3f, 1.0f};
    GameObject& label = GameObject::Create("label", &panel.transform());
    auto& txt = label.AddComponent<Text>();
    GameObject& hidden = GameObject::Create("hidden", &label.transform());
    auto& sprite = hidden.AddComponent<SpriteRenderer>();
    // Inactive on purpose: the tint must reach this sprite too, so that it has the right colour if
    // it is shown later.
    hidden.SetActive(false);
    GameObject& bird = GameObject::Create("bird");
    // Turning by 180 degrees about y makes the object face the other way. A RotationZ track must
    // change z alone, or the bird would flip back.
    bird.transform().SetLocalEulerAngles({0, 180, 0});  // mirrored
    bird.transform().SetLocalPosition({1, 2, 3});

    // One animator on the panel drives the colours of the panel, its label and the hidden
    // grandchild, while the position track moves the panel's own rect.
    Animator& fade = panel.AddComponent<Animator>();
    fade.clips = {{"Show",
                   1.0f,
                   false,
                   {Track(AnimProperty::Alpha, {{0, 0}, {1, 1}}), Track(AnimProperty::ColorR, {{0, 1}, {1, 0}}),
                    Track(AnimProperty::PositionY, {{0, 100}, {1, 200}})},
                   {}}};
    fade.defaultClip = "Show";
    Animator& fly = bird.AddComponent<Animator>();
    fly.clips = {
        {"Fly",
         1.0f,
         false,
         {Track(AnimProperty::PositionX, {{0, 0}, {1, 10}}), Track(AnimProperty::RotationZ, {{0, 0}, {1, 40}})},
         {}}};
    fly.defaultClip = "Fly";
    World::EndBuild();

    // A quarter of the way through, alpha has risen to 0.25, red has fallen from 1 to 0.75 and the
    // rect's y is 125. Its x has no track and stays 5.
    World::RunFrame(0.25f);
    for (const Color* c : {&img.color, &txt.color, &sprite.color}) {
        EXPECT_FLOAT_EQ(c->a, 0.25f);
        EXPECT_FLOAT_EQ(c->r, 0.75f);
    }
    EXPECT_FLOAT_EQ(img.color.g, 0.2f);  // channels without a track are kept
    EXPECT_FLOAT_EQ(img.color.b, 0.3f);
    RectTransform* rect = panel.GetComponent<RectTransform>();
    EXPECT_EQ(rect->anchoredPosition, Vector2(5, 125));
    EXPECT_EQ(panel.transform().localPosition(), Vector3(0, 0, 0));  // the rect moves, not the transform

    // Only x has a track, at a quarter of 10; y and z keep the values set above.
    EXPECT_EQ(bird.transform().localPosition(), Vector3(2.5f, 2, 3));
    Vector3 e = bird.transform().localEulerAngles();
    EXPECT_NEAR(e.y, 180.0f, 1e-3f);  // still mirrored
    EXPECT_NEAR(e.z, 10.0f, 1e-3f);
    // The direction vector confirms the mirroring independently of how the angles are reported.
    EXPECT_LT(bird.transform().right().x, 0.0f);
}

TEST_F(AnimatorTest, TriggersPlayTheirClipAndUnknownOnesAreIgnored) {
    // Idle holds the scale at 1, so any other scale seen below comes from FadeOut.
    AnimClip idle{"Idle", 1.0f, true, {Track(AnimProperty::Scale, {{0, 1}, {1, 1}})}, {}};
    AnimClip fadeOut{"FadeOut", 0.5f, false, {Track(AnimProperty::Scale, {{0, 1}, {0.5f, 0}})}, {}};
    Animator& a = MakeAnimated({idle, fadeOut}, "Idle");
    a.transitions = {{"FadeOut", "FadeOut"}};
    World::RunFrame(0.1f);

    // An unknown trigger must neither stop the current clip nor replace it, however often it is
    // set.
    a.SetTrigger("NoSuchTrigger");
    a.SetTrigger("NoSuchTrigger");
    EXPECT_EQ(a.currentClip(), "Idle");
    EXPECT_TRUE(a.isPlaying());

    a.SetTrigger("FadeOut");
    // The switch happens inside SetTrigger, before any frame runs.
    EXPECT_EQ(a.currentClip(), "FadeOut");
    EXPECT_EQ(a.clipTime(), 0.0f);
    World::RunFrame(0.25f);
    // After 0.25 s of a 0.5 s clip, the scale is halfway from 1 to 0.
    EXPECT_FLOAT_EQ(obj->transform().localScale().x, 0.5f);
    // Setting it again starts it over.
    a.SetTrigger("FadeOut");
    // Back to the first pose within the call, although the same clip was already playing.
    EXPECT_FLOAT_EQ(obj->transform().localScale().x, 1.0f);

    a.Play("NoSuchClip");
    // A clip name that is not found leaves the current clip in place.
    EXPECT_EQ(a.currentClip(), "FadeOut");
}

// Each event of a pass fires once, in time order, whatever the frame steps are.
TEST_F(AnimatorTest, EventsFireExactlyOncePerPassForAnyFrameSteps) {
    // The step lists cover different ways to miss or repeat an event. Zero steps must not fire the
    // event at time 0 twice, and quarter steps land exactly on 0.5 and 1.0, where an event could
    // be counted by both neighbouring frames or by neither. Each list runs past the clip's end, so
    // a repeat after the end would show as well.
    struct Case {
        const char* name;
        std::vector<float> steps;
    } cases[] = {
        {"small steps", std::vector<float>(200, 1.0f / 60.0f)},
        {"largest steps", std::vector<float>(6, 1.0f / 3.0f)},
        {"a zero step first", {0.0f, 0.0f, 0.5f, 0.5f, 0.5f}},
        {"landing on the event times", {0.25f, 0.25f, 0.25f, 0.25f, 0.25f}},
    };
    for (const Case& c : cases) {
        World::Reset();
        log.clear();
        // The events are listed out of time order, with "end" first, yet must fire by time. The
        // two at 0.5 keep the order in which they are listed.
        AnimClip clip{"Pop", 1.0f, false, {}, {{1.0f, "end"}, {0.0f, "start"}, {0.5f, "middle"}, {0.5f, "middle2"}}};
        MakeAnimated({clip}, "Pop", {"start", "middle", "middle2", "end"});
        for (float s : c.steps) World::RunFrame(s);
        EXPECT_EQ(log, (std::vector<std::string>{"start", "middle", "middle2", "end"})) << c.name;
    }
}

TEST_F(AnimatorTest, LoopingClipFiresItsEventsEveryLoopEvenSeveralInOneFrame) {
    AnimClip loop{"Blink", 0.25f, true, {}, {{0.0f, "start"}, {0.125f, "mid"}, {0.25f, "end"}}};
    Animator& a = MakeAnimated({loop}, "Blink", {"start", "mid", "end"});
    World::RunFrame(0.3125f);  // more than one loop in a single frame: 0.0625 s into the second
    // The frame covers the whole first loop and 0.0625 s of the second, which fires that loop's
    // "start" but does not reach its "mid" at 0.125.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "mid", "end", "start"}));
    for (int i = 0; i < 3; ++i) World::RunFrame(0.3125f);
    // 1.25 s: five whole loops, and the sixth has just begun.
    EXPECT_EQ(Count("start"), 6);
    // One fewer than "start", because the sixth loop stands at time 0 with only its first event
    // fired.
    EXPECT_EQ(Count("mid"), 5);
    EXPECT_EQ(Count("end"), 5);
    EXPECT_TRUE(a.isPlaying());
    EXPECT_FLOAT_EQ(a.clipTime(), 0.0f);
}

// A handler may switch off its own object while the animator is still going through the frame's
// events; the rest of that pass must then be dropped.
TEST_F(AnimatorTest, HandlerThatDeactivatesTheObjectStopsThePassSafely) {
    AnimClip clip{"Hide", 1.0f, false, {}, {{0.1f, "hide"}, {0.2f, "after"}}};
    Animator& a = MakeAnimated({clip}, "Hide", {"after"});
    // Bound apart from "after" because this handler has to act as well as log.
    a.BindHandler("hide", [this] {
        log.push_back("hide");
        obj->SetActive(false);
    });
    World::RunFrame(0.3f);  // crosses both events in one frame
    EXPECT_EQ(log, (std::vector<std::string>{"hide"}));
    EXPECT_FALSE(obj->activeSelf());
    EXPECT_FALSE(a.isPlaying());
    // While the object is inactive, a frame neither advances the clip nor delivers the dropped
    // "after" late.
    World::RunFrame(0.3f);
    EXPECT_EQ(log.size(), 1u);

    // Shown again, it plays from the start once more.
    obj->SetActive(true);
    World::RunFrame(0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"hide", "hide"}));
}

TEST_F(AnimatorTest, HandlerThatPlaysAnotherClipOrReloadsTheSceneEndsTheOldPass) {
    // The scene builds nothing, so after loading it an empty object list proves that the old
    // objects are gone.
    World::RegisterScene(0, "empty", [] {});
    AnimClip first{"First", 1.0f, false, {}, {{0.1f, "switch"}, {0.2f, "stale"}}};
    // Both clips use the name "stale" for an event that lies beyond the point where their pass is
    // cut short, so one entry of it in the log reveals a pass that ran on.
    AnimClip second{"Second", 1.0f, false, {}, {{0.0f, "secondStart"}, {0.2f, "load"}, {0.3f, "stale"}}};
    Animator& a = MakeAnimated({first, second}, "First", {"stale", "secondStart"});
    // Playing another clip from a handler ends the pass at 0.1, so the event at 0.2 never fires.
    a.BindHandler("switch", [this, &a] {
        log.push_back("switch");
        a.Play("Second");
    });
    // The scene goes at once, taking the animator with it, while its event is still running.
    a.BindHandler("load", [this] {
        log.push_back("load");
        World::LoadSceneNow(0);
    });
    World::RunFrame(0.3f);
    // "secondStart" is absent here: the new clip's event at time 0 waits for the next frame.
    EXPECT_EQ(log, (std::vector<std::string>{"switch"}));
    World::RunFrame(0.3f);
    // The second frame reaches 0, 0.2 and 0.3 of the new clip, but the load at 0.2 cuts it off
    // before 0.3. From then on `a` refers to a destroyed component.
    EXPECT_EQ(log, (std::vector<std::string>{"switch", "secondStart", "load"}));
    EXPECT_TRUE(World::Objects().empty());
    // One more frame shows that the world still runs after an animator was destroyed in the middle
    // of its own event.
    World::RunFrame(0.3f);
}

TEST_F(AnimatorTest, EventWithoutBoundHandlerIsSkipped) {
    // The unbound event comes first, so a pass that stopped at it would never reach "bound".
    AnimClip clip{"c", 1.0f, false, {}, {{0.1f, "unbound"}, {0.2f, "bound"}}};
    MakeAnimated({clip}, "c", {"bound"});
    World::RunFrame(0.3f);
    World::RunFrame(0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"bound"}));
}

}  // namespace
