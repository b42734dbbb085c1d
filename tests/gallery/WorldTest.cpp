// The lands and the figures, without a battle.

#include "battle/actors/parts/PartsLoader.h"
#include "engine/BuildPaths.h"
#include "engine/animation/Animator.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneLoader.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/Model.h"
#include "gallery/Gallery.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

namespace {

// The names are parts of resource names as well as labels, and their order gives the columns of
// the monster grid. A land in this list also gets monsters in its own picture.
const std::vector<std::string> kLands = {"Meadow",  "Forest", "Desert", "Snow", "Swamp",
                                         "Volcano", "Crypt",  "Sky",    "Void"};
// The order matters. The monster grid takes the first five by row number, and the land pictures
// pair all six with a position and a size by index.
const std::vector<std::string> kBodies = {"Slime", "Beast", "Flyer", "Brute", "Chief", "Dragon"};
constexpr float kTowardsTheViewer = 205;

// Adds up the indices of all layers and divides by three, as each triangle takes three: layers of
// 300 and 60 indices give 120 triangles.
size_t TriangleCount(std::string_view model) {
    size_t indices = 0;
    for (const auto& layer : Model::Find(model)->indices)
        indices += layer.size();
    return indices / 3;
}

// The yaw is in degrees around the vertical axis, and the character is a path below the common
// folder, such as Monster_PF/Mon_Slime_Meadow.
Ref<SceneObject> Place(const std::string& character, Vec3 position, float yaw = kTowardsTheViewer) {
    return Resources::LoadTemplate("Datas/Character/" + character)->Instantiate(position, Quat::Euler(0, yaw, 0));
}

Ref<SceneObject> PlaceMonster(const std::string& body, const std::string& land, Vec3 position) {
    return Place(Format("Monster_PF/Mon_{0}_{1}", body, land), position);
}

/// `parts` are the body, face, hair, weapon and accessory.
Ref<SceneObject> PlaceHero(Vec3 position, float yaw, const std::vector<std::string>& parts) {
    const Ref<SceneObject> hero = Place("Player", position, yaw);
    // The figure's own UI is switched off so that it does not cover the picture.
    hero->Find("UIEntity")->SetActive(false);
    hero->AddComponent<PartsLoader>()->LoadAttach(parts);
    return hero;
}

/// Freezes a figure `seconds` into a state of its graph.
void Pose(const Ref<SceneObject>& figure, std::string_view state, float seconds) {
    const Ref<Animator> animator = figure->GetComponent<Animator>();
    animator->Play(state);
    // The figure is moved to the wanted moment first and its speed drops to zero afterwards, so
    // the frames stepped later leave it in that pose.
    animator->Advance(seconds);
    animator->SetSpeed(0);
}

void LoadScene(const std::string& name) {
    // Virtual time is switched on before the scene loads, so that what moves in it follows the
    // stepped frames from the start.
    UseVirtualTime();
    SceneLoader::Load(name);
    StepFrames(2);
}

/// Shows figures in a grid, against a plain background.
class GalleryFigures : public testing::Test {
protected:
    // The extra resource root is added in the constructor, which runs before the test body and
    // thus before OpenStudio loads its scene.
    GalleryFigures() { Resources::AddRoot(ZELQOR_SOURCE_DIR "/tests/scenarios/resources"); }

    // Has to run before Spot, which reads the grid and the camera set up here.
    void OpenStudio(int columnCount, int rowCount, float cellSize) {
        constexpr float kHeightPerWidth = 9.0f / 16;
        constexpr float kDistance = 40;
        LoadScene("Studio");
        columns = columnCount;
        rows = rowCount;
        cell = cellSize;
        // The view must hold the grid both ways, so the width is converted to a height and the
        // larger one wins. For 9 columns and 5 rows of 2.2, the rows need 11 and the columns 19.8
        // * 9 / 16 = 11.14, so the columns decide. For 8 by 5 of 2.8 it is the rows, with 14
        // against 12.6.
        const float height = std::max(rows * cell, columns * cell * kHeightPerWidth);
        // Half the height over the distance is the tangent of half the angle, and the division
        // turns radians into degrees. The 11.14 above gives about 15.9 degrees.
        Camera::Main()->SetFieldOfView(2 * std::atan(height / 2 / kDistance) / kDegToRad);
    }

    /// The rows stand above each other, as on shelves.
    Vec3 Spot(int column, int row) const {
        constexpr float kHeadroom = 0.3f;
        // Takes the camera's own up direction, so the rows are stacked straight on the picture
        // even if the camera is tilted.
        const Vec3 up = Camera::Main()->Object()->Rotation() * Vec3::Up();
        // Centres the grid on the origin, with row 0 at the top. With 9 columns of 2.2, column 0
        // lies at -8.8 and column 4 at 0. With 5 rows, row 0 lies at (2 - 0 - 0.3) * 2.2 = 3.74,
        // where the 0.3 lowers each figure within its cell.
        return Vec3::Right() * ((column - (columns - 1) / 2.0f) * cell) +
               up * (((rows - 1) / 2.0f - row - kHeadroom) * cell);
    }

private:
    int columns = 1;
    int rows = 1;
    float cell = 1;
};

class GalleryLands : public testing::TestWithParam<std::string> {};

} // namespace

TEST_P(GalleryLands, Shows) {
    constexpr size_t kMostTriangles = 30'000;
    constexpr double kUntilTheAirIsFull = 3;
    const std::string land = GetParam();
    LoadScene("Zone_" + land);
    // The land's model bears the same name as the land, and exactly 30,000 triangles still pass.
    EXPECT_LE(TriangleCount(land), kMostTriangles);

    PlaceHero({}, 140, {"Body_Squire", "Face_Hero", "Hair_Short", "Weapon_Sword"});
    // The arena is not among the lands, so it shows the hero alone.
    if (std::ranges::count(kLands, land) > 0) {
        // Positions and sizes go by the index of the body, so both arrays need an entry for each
        // of the six. The dragon comes last, farthest back and 2.5 times its size.
        const Vec3 spots[] = {{-3, 0, -1}, {3, 0, -1}, {-2, 0, 2}, {2, 0, 2}, {-6, 0, 5}, {6, 0, 6}};
        const float sizes[] = {1, 1, 1, 1.2f, 2, 2.5f};
        for (size_t i = 0; i < kBodies.size(); ++i)
            PlaceMonster(kBodies[i], land, spots[i])->SetLocalScale(Vec3::One() * sizes[i]);
    }
    // Three seconds pass before the first picture so that effects in the air have time to build
    // up.
    StepSeconds(kUntilTheAirIsFull);
    Gallery::Exhibit("Land_" + land);

    // The widest view that the rig allows: running, at the border.
    const Ref<SceneObject> camera = Scene::FindObject("Camera");
    // The camera moves only after the first picture is taken, as both pictures come from the same
    // scene.
    camera->SetPosition({14, 7.5f, 0});
    camera->GetComponent<Camera>()->SetFieldOfView(80);
    Gallery::Exhibit("Land_" + land + "_Edge");
}

// The land also serves as the test's name, which GoogleTest allows only letters, digits and
// underscores. A new land has to be added here as well as to kLands.
INSTANTIATE_TEST_SUITE_P(Gallery, GalleryLands,
                         testing::Values("Meadow", "Forest", "Desert", "Snow", "Swamp", "Volcano", "Crypt", "Sky",
                                         "Void", "Arena"),
                         [](const auto& info) { return info.param; });

TEST_F(GalleryFigures, Monsters) {
    OpenStudio(9, 5, 2.2f);
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < std::ssize(kLands); ++column)
            PlaceMonster(kBodies[row], kLands[column], Spot(column, row));
    Gallery::Exhibit("Figures_Monsters");
}

TEST_F(GalleryFigures, Dragons) {
    constexpr int kColumns = 5;
    // Nine dragons fill two rows of five but for the last spot: the one at index 7 stands in
    // column 2 of row 1.
    OpenStudio(kColumns, 2, 3);
    for (int i = 0; i < std::ssize(kLands); ++i)
        PlaceMonster("Dragon", kLands[i], Spot(i % kColumns, i / kColumns));
    Gallery::Exhibit("Figures_Dragons");
}

TEST_F(GalleryFigures, MonsterMoves) {
    // Each entry is a state and the seconds into it. A state listed twice is shown at two moments
    // of the same move.
    const std::pair<const char*, float> moves[] = {{"Move", 0},        {"Attack1", 0.27f}, {"Attack1", 0.4f},
                                                   {"Attack2", 0.27f}, {"Attack2", 0.4f},  {"Attack3", 0.42f},
                                                   {"Flinch", 0.08f},  {"Dead", 1}};
    OpenStudio(std::ssize(moves), 5, 2.8f);
    for (int row = 0;
         const char* look : {"Slime_Meadow", "Beast_Forest", "Flyer_Crypt", "Brute_Volcano", "Dragon_Sky"}) {
        // The column starts anew for every look, while the row is advanced by hand at the end of
        // the outer loop.
        for (int column = 0; const auto& [state, seconds] : moves)
            Pose(Place(Format("Monster_PF/Mon_{0}", look), Spot(column++, row), 120), state, seconds);
        ++row;
    }
    Gallery::Exhibit("Figures_MonsterMoves");
}

TEST_F(GalleryFigures, HeroAndCompanions) {
    OpenStudio(8, 4, 2.3f);
    const char* outfits[] = {"Squire", "Ranger", "Knight", "Mage", "Nightblade", "Sovereign", "Festival"};
    const char* shapes[] = {"Sword", "Axe", "Hammer", "Trident"};
    const char* finishes[] = {"", "Fine", "Mythic"};
    constexpr int kHeroes = 24;
    for (int i = 0; i < kHeroes; ++i) {
        // The third row, from index 16 on, is turned to show the back.
        const bool isFromBehind = i >= 16;
        // The parts cycle at different lengths so that they mix. Index 20 gives Festival, a
        // ponytail and finish 20 / 4 % 3 = 2, hence Weapon_MythicSword. An empty finish leaves the
        // plain weapon name, and only the last column wears wings.
        PlaceHero(Spot(i % 8, i / 8), isFromBehind ? 35 : 145,
                  {Format("Body_{0}", outfits[i % 7]), "Face_Hero", i % 3 == 2 ? "Hair_Ponytail" : "Hair_Short",
                   Format("Weapon_{0}{1}", finishes[i / 4 % 3], shapes[i % 4]), i % 8 == 7 ? "Accessory_Wings" : ""});
    }
    for (int column = 0;
         const char* other : {"Pet_PF/Pet_Fox", "Pet_PF/Pet_Turtle", "Pet_PF/Pet_Owl", "Soldier_Spearman",
                              "Soldier_Duellist", "Soldier_Scout", "NPC_PF/Drop_Coin", "NPC_PF/Drop_Gem"})
        Place(other, Spot(column++, 3));
    Gallery::Exhibit("Figures_Hero");
}

TEST_F(GalleryFigures, HeroMoves) {
    const std::pair<const char*, float> moves[] = {
        {"Run", 0},         {"Dash", 0},        {"Strike1", 0.16f}, {"Strike1", 0.29f}, {"Strike2", 0.16f},
        {"Strike2", 0.29f}, {"Strike3", 0.24f}, {"Strike3", 0.36f}, {"Slash", 0.28f},   {"Slash", 0.45f},
        {"Spin", 0},        {"Cast", 0.45f},    {"Thrust", 0.19f},  {"Thrust", 0.32f},  {"Slam", 0.55f},
        {"Rush", 0},        {"Channel", 0},     {"Victory", 1},     {"Defeat", 1},      {"Dead", 1}};
    constexpr int kColumns = 7;
    OpenStudio(kColumns, 3, 2.8f);
    for (int i = 0; const auto& [state, seconds] : moves) {
        const Ref<SceneObject> hero = PlaceHero(Spot(i % kColumns, i / kColumns), 115,
                                                {"Body_Knight", "Face_Hero", "Hair_Short", "Weapon_Sword"});
        const Ref<Animator> animator = hero->GetComponent<Animator>();
        // A string_view makes the comparisons below go by text; comparing the raw pointers would
        // not.
        const std::string_view name = state;
        // The flags are set before posing, so that they agree with the state being played. Dash
        // needs both move and dash.
        animator->SetBool("move", name == "Run" || name == "Dash");
        animator->SetBool("dash", name == "Dash");
        animator->SetBool("die", name == "Dead");
        Pose(hero, state, seconds);
        ++i;
    }
    Gallery::Exhibit("Figures_HeroMoves");
}
