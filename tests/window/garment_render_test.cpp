// The avatar as the window draws it: the body in its skin, and each garment
// put on over it a visible change where it dresses the figure, an open
// jacket showing the undershirt down its front.
#include "platform/renderer.h"
#include "platform/scene.h"
#include "window_fixture.h"

#include <initializer_list>

namespace aisle::test {
namespace {

constexpr float kFigure = 2.0f; // the figure's height in the world, as a piece's size
constexpr float kHalfView =
    2.8868f; // half the view's height 5 units ahead (RenderBox.json): 5 * tan(30 degrees)
constexpr float kArmOffset = 0.122f; // the arms hang this far out in the figure's frame

const Color kSkinColor{0.95f, 0.78f, 0.64f, 1.0f};
const Color kRed{0.85f, 0.1f, 0.1f, 1.0f};
const Color kBlue{0.1f, 0.2f, 0.85f, 1.0f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

class GarmentRenderTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        Load("RenderBox");
        body_ = Scene::Find("Box")->GetComponent<MeshRenderer>();
        body_->shape = MeshShape::AvatarBody;
        body_->size = glm::vec3(kFigure);
        body_->materials.resize(1);
        body_->materials[0].color = kSkinColor;
    }
    // A piece on the figure, shown.
    GameObject* Wear(MeshShape shape, Color main) {
        GameObject* piece = Scene::Create("Piece", &body_->transform());
        auto* mesh = piece->AddComponent<MeshRenderer>();
        mesh->shape = shape;
        mesh->size = glm::vec3(kFigure);
        mesh->materials.resize(2);
        for (Material& m : mesh->materials)
            m.color = main;
        return piece;
    }
    // The pixel over a point of the figure's frame (x across, y up, both -0.5..0.5).
    Rgb OnFigure(float x, float y) {
        const float pixelsPerUnit = static_cast<float>(kHeight) * 0.5f / kHalfView;
        return At(kWidth / 2 + static_cast<int>(x * kFigure * pixelsPerUnit),
                  kHeight / 2 + static_cast<int>(y * kFigure * pixelsPerUnit));
    }
    static bool Reddish(Rgb p) { return p.r > 100 && p.r > 2 * p.g && p.r > 2 * p.b; }
    static bool Bluish(Rgb p) { return p.b > 100 && p.b > 2 * p.r; }
    static bool Whitish(Rgb p) { return p.r > 170 && p.g > 170 && p.b > 170; }
    static bool Skin(Rgb p) { return p.r > p.g && p.g > p.b && p.r > 120 && p.b > 40; }

    MeshRenderer* body_ = nullptr;
};

TEST_F(GarmentRenderTest, BodyShowsItsSkinWhereClothesWouldGo) {
    Render();
    for (const auto& [x, y] : {std::pair{0.0f, 0.2f}, {0.046f, -0.1f}, {0.0f, 0.4f}})
        EXPECT_TRUE(Skin(OnFigure(x, y))) << x << "," << y;
    EXPECT_LE(Distance(OnFigure(0.3f, 0.0f), ToRgb(settings().clearColor)), 1) << "the figure is narrow";
}

TEST_F(GarmentRenderTest, EachPieceColoursThePartOfTheFigureItDresses) {
    GameObject* tee = Wear(MeshShape::TopTee, kRed);
    Render();
    EXPECT_TRUE(Reddish(OnFigure(0.0f, 0.2f))) << "the tee over the chest";
    EXPECT_TRUE(Skin(OnFigure(0.046f, -0.1f))) << "bare legs";

    GameObject* jeans = Wear(MeshShape::PantsJeans, kBlue);
    Render();
    EXPECT_TRUE(Bluish(OnFigure(0.046f, -0.1f))) << "the jeans over a thigh";
    EXPECT_TRUE(Bluish(OnFigure(0.046f, -0.4f))) << "down to the ankle";

    jeans->SetActive(false);
    Wear(MeshShape::PantsShorts, kBlue);
    Render();
    EXPECT_TRUE(Bluish(OnFigure(0.046f, -0.05f)));
    EXPECT_TRUE(Skin(OnFigure(0.046f, -0.3f))) << "shorts leave the shins bare";

    tee->SetActive(false);
    Render();
    EXPECT_TRUE(Skin(OnFigure(0.0f, 0.2f)));
}

TEST_F(GarmentRenderTest, OpenJacketShowsTheUndershirtDownItsFront) {
    Wear(MeshShape::AvatarUndershirt, kWhite);
    Wear(MeshShape::TopJacket, kBlue);
    Render();
    EXPECT_TRUE(Whitish(OnFigure(0.0f, 0.15f))) << "the undershirt through the opening";
    EXPECT_TRUE(Bluish(OnFigure(0.06f, 0.05f))) << "the jacket's front panel";
    EXPECT_TRUE(Bluish(OnFigure(kArmOffset, 0.1f))) << "a sleeve";
}

} // namespace
} // namespace aisle::test
