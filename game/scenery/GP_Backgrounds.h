#pragma once
// Keeps the game-play scenery endless and changes the sky as the rocket climbs. Four layers,
// all placed by the scene and only repositioned here:
//  - two ground tiles that leapfrog sideways, so the ground goes on under the rocket;
//  - two sky-transition backdrops that follow the rocket sideways; their heights are where the
//    camera's background turns from sky to dusk and from dusk to space;
//  - six star tiles in two columns and three rows: the columns leapfrog sideways and the two
//    upper rows upwards, so the star field never ends;
//  - four planets, sized and placed once when the flight starts.
// Every frame is a fixed handful of position reads and writes; nothing is allocated.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

class GP_Backgrounds : public engine::Component {
public:
    SKY_COMPONENT(GP_Backgrounds)

    // The camera's colours for the sky, dusk and space states.
    static constexpr engine::Color kSkyColor{0.772f, 0.913f, 0.913f, 1.0f};
    static constexpr engine::Color kDuskColor{0.058f, 0.149f, 0.27f, 1.0f};
    static constexpr engine::Color kSpaceColor{0.0f, 0.0f, 0.0f, 1.0f};

    engine::Transform* BG_Ground1 = nullptr;
    engine::Transform* BG_Ground2 = nullptr;

    engine::Transform* BGTrans1 = nullptr;  // its height is the sky/dusk boundary
    engine::Transform* BGTrans2 = nullptr;  // its height is the dusk/space boundary

    engine::Transform* Planet1 = nullptr;
    engine::Transform* Planet2 = nullptr;
    engine::Transform* Planet3 = nullptr;
    engine::Transform* Planet4 = nullptr;

    engine::Transform* StarBot1 = nullptr;  // bottom tile of star column 1
    engine::Transform* StarBot2 = nullptr;  // bottom tile of star column 2

    // Upper star tiles: the first digit is the row, the second the column.
    engine::Transform* Stars11 = nullptr;
    engine::Transform* Stars12 = nullptr;
    engine::Transform* Stars21 = nullptr;
    engine::Transform* Stars22 = nullptr;

    // Distance from the reference ground tile's centre at which the reference changes (half a tile).
    const float ground_Size = 13.2085f;
    // Step by which the spare ground tile is placed beside the reference: one tile width.
    const float ground_Move = 26.417f;
    // Star tile size: the step of a column sideways and of a row upwards.
    const float starsbot_Move = 360.0f;
    // Look-ahead of the star layers, sideways and upwards.
    const float stars_CheckMoveX = 120.0f;

    void Start() override;
    void Update() override;
    void DumpFields(engine::FieldWriter& w) const override;

private:
    void MoveLR(bool& gscene_Lactive, bool& gscene_Lpos, engine::Transform& trans1, engine::Transform& trans2,
                float XSize, float XMove);
    void Update_SpaceTransition();
    void Update_StarsX();
    void Update_StarsY();
    void InitPlanets();
    // The planets' draws, each from the sky's random source.
    static float GetRandomScale();
    static float GetXRandom();
    static float GetYFromScale(float scale);
    static float GetZRandom();
    void EnterColorState(bool bottom, bool middle, bool top, engine::Color color);
    float PlayerX() const;
    float PlayerY() const;

    bool ground1_Active = true;    // true: BG_Ground1 is the reference tile
    bool ground1_isLeft = false;   // the spare ground tile was last put to the reference's left
    bool starsbot1_Active = true;  // true: star column 1 is the reference column
    bool starsbot1_isLeft = true;  // star column 1 is the left column
    bool starsbig1_Active = true;  // star row 1 is the lower upper row, the next to move up
    bool CamClrBottom = true;      // the sky colour is in force
    bool CamClrMiddle = false;     // the dusk colour is in force
    bool CamClrTop = false;        // the space colour is in force
    float BGX = 0.0f;              // look-ahead of the ground tiles
    engine::Transform* Player = nullptr;
};
