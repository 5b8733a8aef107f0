// The products' picture atlas: found by code point and by product, cut out
// for list icons, printed on a pack's label; a damaged atlas is refused
// with a log line and labels fall back to their text.
#include "platform/log.h"
#include "platform/renderer.h"
#include "platform/scene.h"
#include "window/art_atlas.h"
#include "window_fixture.h"

#include <filesystem>
#include <fstream>
#include <stb_image_write.h>
#include <string>

namespace aisle::test {
namespace {

namespace fs = std::filesystem;

// Two 8-pixel cells side by side: a red one and a green one, with a pixel of padding.
class ArtAtlasFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("aisle-art-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
        std::vector<uint8_t> pixels(16 * 8 * 4, 0);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x) {
                uint8_t* p = &pixels[static_cast<size_t>(y * 16 + x) * 4];
                p[0] = x < 8 ? 220 : 20;
                p[1] = x < 8 ? 20 : 200;
                p[3] = 255;
            }
        ASSERT_TRUE(stbi_write_png(image().string().c_str(), 16, 8, 4, pixels.data(), 16 * 4));
        WriteIndex(R"({"cell": 8, "padding": 1, "art": {"1f34e": [0, 0], "1f952": [8, 0]},
                       "products": {"apples": "1f34e", "ghost": "1f47b"}})");
        Debug::ClearHistory();
    }
    void TearDown() override { fs::remove_all(dir_); }

    void WriteIndex(const std::string& text) { std::ofstream(index()) << text; }
    fs::path image() const { return dir_ / "atlas.png"; }
    fs::path index() const { return dir_ / "atlas.json"; }

    fs::path dir_;
};

TEST_F(ArtAtlasFiles, PicturesAreFoundByCodePointAndByProduct) {
    ArtAtlas atlas;
    atlas.Load(image(), index());
    ASSERT_FALSE(atlas.empty());
    glm::vec4 uv;
    ASSERT_TRUE(atlas.Find("1f952", uv));
    // Inside the padding, v counted from the bottom.
    EXPECT_FLOAT_EQ(uv.x, 9.0f / 16.0f);
    EXPECT_FLOAT_EQ(uv.z, 15.0f / 16.0f);
    EXPECT_FLOAT_EQ(uv.y, 1.0f / 8.0f);
    EXPECT_FLOAT_EQ(uv.w, 7.0f / 8.0f);
    glm::vec4 apple;
    ASSERT_TRUE(atlas.Find("apples", apple));
    EXPECT_FLOAT_EQ(apple.x, 1.0f / 16.0f);
    EXPECT_FALSE(atlas.Find("ghost", uv)) << "a product naming a picture the atlas lacks";
    EXPECT_FALSE(atlas.Find("pears", uv));
    EXPECT_FALSE(atlas.Find("", uv));
    PixelImage cut;
    ASSERT_TRUE(atlas.Cut("apples", cut));
    EXPECT_EQ(cut.width, 8);
    EXPECT_GT(cut.At(4, 4).r, 0.8f);
    EXPECT_LT(cut.At(4, 4).g, 0.2f);
}

TEST_F(ArtAtlasFiles, DamagedAtlasesAreRefusedWithALogLine) {
    struct Case {
        const char* index;
        const char* line;
    };
    const Case cases[] = {
        {"{not json", "Art atlas not loaded: damaged index"},
        {R"({"cell": 8, "art": {"1f34e": [12, 0]}})", "Art atlas not loaded: cell outside the image: 1f34e"},
        {R"({"cell": 8, "art": {"1f34e": "here"}})", "Art atlas not loaded: bad cell for 1f34e"},
        {R"({"cell": 8, "padding": 4, "art": {}})", "Art atlas not loaded: bad cell size"},
        {R"({"art": {"1f34e": [0, 0]}})", "Art atlas not loaded: damaged index"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        WriteIndex(c.index);
        Debug::ClearHistory();
        ArtAtlas atlas;
        atlas.Load(image(), index());
        EXPECT_TRUE(atlas.empty());
        glm::vec4 uv;
        EXPECT_FALSE(atlas.Find("1f34e", uv));
        bool logged = false;
        for (const std::string& line : Debug::History())
            logged = logged || line.find(c.line) != std::string::npos;
        EXPECT_TRUE(logged) << "expected a line containing: " << c.line;
    }
    ArtAtlas missing;
    missing.Load(dir_ / "none.png", index());
    EXPECT_TRUE(missing.empty());
    ArtAtlas noIndex;
    noIndex.Load(image(), dir_ / "none.json");
    EXPECT_TRUE(noIndex.empty());
    EXPECT_TRUE(Debug::Contains("No art atlas index at " + (dir_ / "none.json").string()));
}

// The shipped atlas on a pack's front, in place of its label text.
class ArtLabelTest : public WindowTest {
  protected:
    // The window reads the atlas when it opens, from the shipped assets.
    std::vector<std::filesystem::path> AssetRoots() const override {
        return {AISLE_TEST_FIXTURES, AISLE_ASSETS_DIR};
    }
};

TEST_F(ArtLabelTest, TheArtIsPrintedOnTheFrontFace) {
    Load("RenderBox");
    ASSERT_FALSE(window_->renderer().textures().art().empty()) << "the shipped atlas did not load";
    MeshRenderer& r = *Scene::Find("Box")->GetComponent<MeshRenderer>();
    r.materials[0].color = Color::White();
    r.label = "MILK";
    // A cucumber: green where the plain white pack showed its text.
    const auto greenPixels = [&] {
        Render();
        int green = 0;
        for (int y = kHeight / 2 - 120; y < kHeight / 2 + 120; ++y)
            for (int x = kWidth / 2 - 120; x < kWidth / 2 + 120; ++x) {
                const Rgb p = At(x, y);
                green += p.g > p.r + 40 && p.g > p.b + 40;
            }
        return green;
    };
    // The label's dark print, where no picture covers it.
    const auto printPixels = [&] {
        Render();
        int dark = 0;
        for (int y = kHeight / 2 - 120; y < kHeight / 2 + 120; ++y)
            for (int x = kWidth / 2 - 120; x < kWidth / 2 + 120; ++x)
                dark += At(x, y).Luma() < 100;
        return dark;
    };
    EXPECT_EQ(greenPixels(), 0);
    const int print = printPixels();
    EXPECT_GT(print, 200);
    r.art = "1f952";
    EXPECT_GT(greenPixels(), 2000);
    // A picture the atlas lacks leaves the pack its text.
    r.art = "not-in-the-atlas";
    EXPECT_EQ(greenPixels(), 0);
    EXPECT_EQ(printPixels(), print);
}

} // namespace
} // namespace aisle::test
