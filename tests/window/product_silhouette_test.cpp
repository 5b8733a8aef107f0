// Products of different kinds read apart on the shelf by their outline
// alone: each kind's shape, drawn at the same size and angle as a shopper
// sees a pack on a shelf, covers a different set of pixels from every other.
#include "platform/camera.h"
#include "platform/renderer.h"
#include "platform/scene.h"
#include "window_fixture.h"

#include <string>
#include <vector>

namespace aisle::test {
namespace {

const MeshShape kProductShapes[] = {
    MeshShape::Box,      MeshShape::Bottle, MeshShape::Carton, MeshShape::Jar,      MeshShape::Can,
    MeshShape::Tub,      MeshShape::Bag,    MeshShape::Block,  MeshShape::Tray,     MeshShape::Loaf,
    MeshShape::RollPack, MeshShape::Tube,   MeshShape::Fruit,  MeshShape::LongFruit};

std::string Name(MeshShape s) {
    return EnumNames<MeshShape>::names[static_cast<size_t>(s)];
}

using ProductSilhouetteTest = WindowTest;

TEST_F(ProductSilhouetteTest, EveryKindHasItsOwnOutline) {
    Load("RenderBox");
    // From a little above and to the side, as from the aisle.
    GameObject* camera = Scene::Find("Main Camera");
    camera->transform().SetLocalPosition({0, 1.6f, 0});
    camera->transform().SetEulerAngles({18, 0, 0});
    GameObject* box = Scene::Find("Box");
    box->transform().SetEulerAngles({0, 25, 0});
    MeshRenderer& r = *box->GetComponent<MeshRenderer>();
    r.size = {1.4f, 1.8f, 1.4f};
    settings().qualityPreset = 0;
    const Rgb clear = ToRgb(settings().clearColor);

    std::vector<std::vector<bool>> masks;
    for (MeshShape shape : kProductShapes) {
        r.shape = shape;
        Render();
        std::vector<bool> mask(static_cast<size_t>(kWidth) * kHeight);
        int covered = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const bool on = Distance(At(x, y), clear) > 8;
                mask[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)] = on;
                covered += on;
            }
        EXPECT_GT(covered, 5000) << Name(shape) << " hardly drawn";
        masks.push_back(std::move(mask));
    }
    for (size_t a = 0; a < masks.size(); ++a)
        for (size_t b = a + 1; b < masks.size(); ++b) {
            int differ = 0, either = 0;
            for (size_t i = 0; i < masks[a].size(); ++i) {
                differ += masks[a][i] != masks[b][i];
                either += masks[a][i] || masks[b][i];
            }
            // A few percent of the outline's area: more than edge noise, as
            // little as a bevel or a lid tells.
            EXPECT_GT(differ, either / 25) << Name(kProductShapes[a]) << " and " << Name(kProductShapes[b])
                                           << " look alike: " << differ << " of " << either;
        }
}

} // namespace
} // namespace aisle::test
