#include "game/scenery/GP_Backgrounds.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/core/Tags.h"
#include "game/world/SkyRandom.h"

using engine::Transform;
using engine::Vector3;

namespace {

constexpr float kGroundLookAhead = 2.0f;
// Upper star rows wait until the rocket is this high.
constexpr float kStarsRowsFrom = 400.0f;

void SetX(Transform* t, float x) {
    if (!t) return;
    Vector3 p = t->position();
    t->SetPosition({x, p.y, p.z});
}

void SetY(Transform* t, float y) {
    if (!t) return;
    Vector3 p = t->position();
    t->SetPosition({p.x, y, p.z});
}

float X(const Transform* t) { return t ? t->position().x : 0.0f; }
float Y(const Transform* t) { return t ? t->position().y : 0.0f; }

// A star column follows its bottom tile sideways; every tile keeps its own height and depth.
void MoveColumn(Transform* bottom, Transform* row1, Transform* row2, float x) {
    SetX(bottom, x);
    SetX(row1, X(bottom));
    SetX(row2, X(bottom));
}

// Two tiles of width `size` centred at a and b, side by side, reach half a view (and a little)
// beyond x on both sides.
bool Covers(float a, float b, float size, float x) {
    constexpr float kHalfViewAndMargin = 4.0f;
    const bool sideBySide = std::fabs(std::fabs(a - b) - size) <= size * 1e-4f;
    const float lo = std::min(a, b) - size / 2, hi = std::max(a, b) + size / 2;
    return sideBySide && lo <= x - kHalfViewAndMargin && x + kHalfViewAndMargin <= hi;
}

}  // namespace

void GP_Backgrounds::Start() {
    BGX = kGroundLookAhead;
    engine::GameObject* player = engine::GameObject::FindWithTag(Tags::Player);
    Player = player ? &player->transform() : nullptr;
    InitPlanets();
}

void GP_Backgrounds::Update() {
    if (BG_Ground1 && BG_Ground2)
        MoveLR(ground1_Active, ground1_isLeft, *BG_Ground1, *BG_Ground2, ground_Size, ground_Move);
    Update_SpaceTransition();
    Update_StarsX();
    Update_StarsY();
}

float GP_Backgrounds::PlayerX() const { return Player ? Player->position().x : 0.0f; }
float GP_Backgrounds::PlayerY() const { return Player ? Player->position().y : 0.0f; }

void GP_Backgrounds::MoveLR(bool& gscene_Lactive, bool& gscene_Lpos, Transform& trans1, Transform& trans2, float XSize,
                            float XMove) {
    const float px = PlayerX();
    Transform& reference = gscene_Lactive ? trans1 : trans2;
    Transform& spare = gscene_Lactive ? trans2 : trans1;
    const float rx = reference.position().x;
    // The spare tile goes to the side the rocket heads for, once it is past the look-ahead.
    if (gscene_Lpos) {
        if (px > rx + BGX) {
            spare.SetPosition({rx + XMove, spare.position().y, 0.0f});
            gscene_Lpos = false;
        }
    } else if (px < rx - BGX) {
        spare.SetPosition({rx - XMove, spare.position().y, 0.0f});
        gscene_Lpos = true;
    }
    // Past half a tile the spare is under the rocket and becomes the reference. The side flag is
    // left as it was, so it still describes the old reference for a frame or two: the next step
    // may put the new spare where it already lies and flip the flag before the leapfrog goes on.
    if (px < rx - XSize || px > rx + XSize) gscene_Lactive = !gscene_Lactive;
}

void GP_Backgrounds::Update_SpaceTransition() {
    const float px = PlayerX();
    for (Transform* backdrop : {BGTrans1, BGTrans2})
        if (backdrop) backdrop->SetLocalPosition({px, backdrop->localPosition().y, 0.0f});
    const float py = PlayerY();
    const float y1 = Y(BGTrans1);
    const float y2 = Y(BGTrans2);
    // The colour changes only when a state is entered; in between the camera keeps it.
    if (py >= y2 && !CamClrTop)
        EnterColorState(false, false, true, kSpaceColor);
    else if (py >= y1 && py < y2 && !CamClrMiddle)
        EnterColorState(false, true, false, kDuskColor);
    else if (py < y1 && !CamClrBottom)
        EnterColorState(true, false, false, kSkyColor);
}

void GP_Backgrounds::EnterColorState(bool bottom, bool middle, bool top, engine::Color color) {
    CamClrBottom = bottom;
    CamClrMiddle = middle;
    CamClrTop = top;
    if (engine::Camera* camera = engine::Camera::main()) camera->backgroundColor = color;
}

void GP_Backgrounds::Update_StarsX() {
    if (!StarBot1 || !StarBot2) return;
    const float px = PlayerX();
    const float c = stars_CheckMoveX;
    const float m = starsbot_Move;
    if (starsbot1_Active) {
        const float x1 = X(StarBot1);
        if (starsbot1_isLeft) {
            if (px < x1 - c) {
                MoveColumn(StarBot2, Stars12, Stars22, x1 - m);
                starsbot1_isLeft = false;
            }
        } else if (px > x1 + c) {
            MoveColumn(StarBot2, Stars12, Stars22, x1 + m);
            starsbot1_isLeft = true;
        }
        const float x2 = X(StarBot2);
        if (x2 - c < px && px < x2 + c) starsbot1_Active = false;
    } else {
        const float x2 = X(StarBot2);
        if (starsbot1_isLeft) {
            if (px > x2 + c) {
                MoveColumn(StarBot1, Stars11, Stars21, x2 + m);
                starsbot1_isLeft = false;
            }
        } else if (px < x2 - c) {
            MoveColumn(StarBot1, Stars11, Stars21, x2 - m);
            starsbot1_isLeft = true;
        }
        const float x1 = X(StarBot1);
        if (x1 - c < px && px < x1 + c) starsbot1_Active = true;
    }
}

void GP_Backgrounds::Update_StarsY() {
    const float py = PlayerY();
    if (py < kStarsRowsFrom) return;
    // The lower of the two upper rows jumps over the other once the rocket nears the top one.
    if (starsbig1_Active) {
        if (py > Y(Stars21) - stars_CheckMoveX) {
            SetY(Stars11, Y(Stars21) + starsbot_Move);
            SetY(Stars12, Y(Stars21) + starsbot_Move);
            starsbig1_Active = false;
        }
    } else if (py > Y(Stars11) - stars_CheckMoveX) {
        SetY(Stars21, Y(Stars11) + starsbot_Move);
        SetY(Stars22, Y(Stars11) + starsbot_Move);
        starsbig1_Active = true;
    }
}

void GP_Backgrounds::InitPlanets() {
    // All four sizes first, then each planet's place, x, y and z in that order.
    const float s1 = GetRandomScale();
    const float s2 = GetRandomScale();
    const float s3 = GetRandomScale();
    const float s4 = GetRandomScale();
    const struct {
        Transform* planet;
        float scale;
    } planets[] = {{Planet1, s1}, {Planet2, s2}, {Planet3, s3}, {Planet4, s4}};
    for (const auto& p : planets) {
        if (!p.planet) continue;
        p.planet->SetLocalScale({p.scale, p.scale, 1.0f});
        const float x = GetXRandom();
        const float y = GetYFromScale(p.scale);
        const float z = GetZRandom();
        p.planet->SetPosition({x, y, z});
    }
}

float GP_Backgrounds::GetRandomScale() { return SkyRandom::Get().Range(5.0f, 30.0f); }

float GP_Backgrounds::GetXRandom() { return static_cast<float>(SkyRandom::Get().Range(-500, 500)); }

float GP_Backgrounds::GetZRandom() { return static_cast<float>(SkyRandom::Get().Range(127, 600)); }

float GP_Backgrounds::GetYFromScale(float scale) {
    // Larger planets sit higher; the lower bounds step by 94.
    // clang-format off
    struct Band { float below; int lower, upper; };
    static constexpr Band kBands[] = {
        {10.0f, 533, 1100},
        {15.0f, 627, 1100},
        {20.0f, 721, 1200},
        {25.0f, 815, 1200},
    };
    // clang-format on
    int lower = 909, upper = 1200;  // 25 and above
    for (const Band& band : kBands)
        if (scale < band.below) {
            lower = band.lower;
            upper = band.upper;
            break;
        }
    return static_cast<float>(SkyRandom::Get().Range(lower, upper) + 100);
}

void GP_Backgrounds::DumpFields(engine::FieldWriter& w) const {
    w.Field("ground1_Active", ground1_Active);
    w.Field("ground1_isLeft", ground1_isLeft);
    w.Field("ground_Size", ground_Size);
    w.Field("ground_Move", ground_Move);
    w.Field("starsbot1_Active", starsbot1_Active);
    w.Field("starsbot1_isLeft", starsbot1_isLeft);
    w.Field("starsbot_Move", starsbot_Move);
    w.Field("stars_CheckMoveX", stars_CheckMoveX);
    w.Field("starsbig1_Active", starsbig1_Active);
    w.Field("CamClrBottom", CamClrBottom);
    w.Field("CamClrMiddle", CamClrMiddle);
    w.Field("CamClrTop", CamClrTop);
    w.Field("BGX", BGX);
    // Where the layers stand, so a script can check the colour states against the backdrops'
    // heights and that the ground and the stars reach past the view on both sides of the rocket.
    w.Field("BGTrans1Y", Y(BGTrans1));
    w.Field("BGTrans2Y", Y(BGTrans2));
    w.Field("BG_Ground1X", X(BG_Ground1));
    w.Field("BG_Ground2X", X(BG_Ground2));
    w.Field("StarBot1X", X(StarBot1));
    w.Field("StarBot2X", X(StarBot2));
    const float px = PlayerX();
    w.Field("groundUnderRocket", Covers(X(BG_Ground1), X(BG_Ground2), ground_Move, px));
    w.Field("starsAroundRocket", Covers(X(StarBot1), X(StarBot2), starsbot_Move, px));
}
