// Textures made with their smaller levels: each level is the mean of the
// 2 x 2 texels above it (the last row or column again where there is no
// other), down to a single texel.
#include "window/gl.h"
#include "window_fixture.h"

#include <array>
#include <cstdint>
#include <vector>

namespace aisle::test {
namespace {

class GlTextureTest : public WindowTest {
  protected:
    // The texels of one level of a texture, read through a framebuffer.
    std::vector<uint8_t> ReadLevel(const gl::Texture& texture, int level, int width, int height) {
        gl::Framebuffer fbo = gl::MakeFramebuffer();
        glBindFramebuffer(GL_FRAMEBUFFER, fbo.id());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id(), level);
        std::vector<uint8_t> texels(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
        } else {
            ADD_FAILURE() << "level " << level << " cannot be read";
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return texels;
    }
};

TEST_F(GlTextureTest, SmallerLevelsAverageTheLevelAbove) {
    // 4 x 2: a black and a white texel pair on the left, two greys on the right.
    const std::array<uint8_t, 32> pixels = {0,   0,   0,   255, 255, 255, 255, 255, 100, 100, 100,
                                            255, 100, 100, 100, 255, 255, 255, 255, 255, 0,   0,
                                            0,   255, 100, 100, 100, 255, 100, 100, 100, 255};
    const gl::Texture texture = gl::MakeRgbaTexture(4, 2, pixels.data(), GL_CLAMP_TO_EDGE, true);
    const std::vector<uint8_t> half = ReadLevel(texture, 1, 2, 1);
    EXPECT_EQ(half[0], 128); // (0 + 255 + 255 + 0) / 4, rounded
    EXPECT_EQ(half[4], 100);
    EXPECT_EQ(half[7], 255);
    const std::vector<uint8_t> last = ReadLevel(texture, 2, 1, 1);
    EXPECT_EQ(last[0], 114); // (128 + 100) / 2 from a 2 x 1 level: its one row counted twice
}

TEST_F(GlTextureTest, AnOddSizeHalvesDownwards) {
    // 3 x 1 halves to 1 x 1, as GL sizes its levels: the mean of the first
    // two texels, the single row counted twice.
    const std::array<uint8_t, 12> pixels = {10, 10, 10, 255, 30, 30, 30, 255, 200, 200, 200, 255};
    const gl::Texture texture = gl::MakeRgbaTexture(3, 1, pixels.data(), GL_CLAMP_TO_EDGE, true);
    const std::vector<uint8_t> half = ReadLevel(texture, 1, 1, 1);
    EXPECT_EQ(half[0], 20);
    EXPECT_EQ(half[3], 255);
}

TEST_F(GlTextureTest, MakingATextureLeavesTheDrawsBindingsAlone) {
    // A label or the art made in the middle of a frame: the units a draw has
    // bound keep their textures, whichever unit was active.
    const std::array<uint8_t, 4> white = {255, 255, 255, 255};
    std::array<gl::Texture, 4> drawn;
    for (GLenum unit = 0; unit < drawn.size(); ++unit) {
        drawn[unit] = gl::MakeRgbaTexture(1, 1, white.data(), GL_CLAMP_TO_EDGE, false);
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, drawn[unit].id());
    }
    for (GLenum active = 0; active < drawn.size(); ++active) {
        glActiveTexture(GL_TEXTURE0 + active);
        // With its texels, as the game makes every texture: without them the
        // driver's own mipmap pass runs, and Mesa leaks what that compiles.
        const std::array<uint8_t, 16> texels = {};
        const gl::Texture made = gl::MakeRgbaTexture(2, 2, texels.data(), GL_REPEAT, true);
        EXPECT_NE(made.id(), 0u);
        for (GLenum unit = 0; unit < drawn.size(); ++unit) {
            glActiveTexture(GL_TEXTURE0 + unit);
            GLint bound = 0;
            glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
            EXPECT_EQ(static_cast<GLuint>(bound), drawn[unit].id())
                << "unit " << unit << ", made on " << active;
        }
    }
    glActiveTexture(GL_TEXTURE0);
}

} // namespace
} // namespace aisle::test
