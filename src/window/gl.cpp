/*
 * Creates and deletes the GL objects behind the owning handles, builds shader programs and uploads
 * RGBA textures. Each creator wraps a fresh name in a handle at once, so an early return deletes
 * it. Program building goes through one compile step per stage and then a link, and a failure in
 * either comes back as an empty handle. Texture building binds on a unit kept for uploads and
 * fills level 0, then the smaller levels. Everything here, including the destruction of a handle,
 * needs the GL context current.
 */
#include "window/gl.h"

#include "platform/log.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace aisle::gl {

// These wrappers give every kind the one signature that Handle takes as its template argument,
// although most GL calls want a count and a pointer. Handle skips the call for name 0.
void DeleteBuffer(GLuint id) {
    glDeleteBuffers(1, &id);
}
void DeleteTexture(GLuint id) {
    glDeleteTextures(1, &id);
}
void DeleteVertexArray(GLuint id) {
    glDeleteVertexArrays(1, &id);
}
void DeleteFramebuffer(GLuint id) {
    glDeleteFramebuffers(1, &id);
}
void DeleteRenderbuffer(GLuint id) {
    glDeleteRenderbuffers(1, &id);
}
void DeleteProgram(GLuint id) {
    glDeleteProgram(id);
}

// glGen* only reserves a name; the object itself comes into being when the name is first bound.
Buffer MakeBuffer() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return Buffer(id);
}
Texture MakeTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return Texture(id);
}
VertexArray MakeVertexArray() {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    return VertexArray(id);
}
Framebuffer MakeFramebuffer() {
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    return Framebuffer(id);
}
Renderbuffer MakeRenderbuffer() {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    return Renderbuffer(id);
}

namespace {

// Returns a shader name the caller must delete, or 0 after logging the error.
GLuint Compile(std::string_view name, GLenum stage, std::string_view source) {
    const std::string text = "#version 300 es\nprecision highp float;\n" + std::string(source);
    const GLuint shader = glCreateShader(stage);
    const char* ptr = text.c_str();
    glShaderSource(shader, 1, &ptr, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Debug::LogError("Shader " + std::string(name) +
                        (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                        " does not compile: " + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

Program LinkProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource) {
    // Both stages compile before either is checked, so one run logs the errors of both.
    const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (!vs || !fs) {
        // One stage may have succeeded, and a bare shader name has no handle to free it.
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return Program();
    }
    Program program(glCreateProgram());
    glAttachShader(program.id(), vs);
    glAttachShader(program.id(), fs);
    glLinkProgram(program.id());
    // Deleting an attached shader only marks it; it goes when the program does, so this can come
    // before the link check.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program.id(), GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program.id(), sizeof log, nullptr, log);
        Debug::LogError("Shader " + std::string(name) + " does not link: " + log);
        return Program();
    }
    return program;
}

namespace {

// The next smaller level of a mipmap chain: each texel the mean of the 2 x 2
// above it (the last row or column repeated where a size is odd).
std::vector<uint8_t> HalveRgba(const uint8_t* src, int width, int height, int& outWidth, int& outHeight) {
    // A side stops at 1 while the other goes on shrinking: 4 x 1 gives 2 x 1, then 1 x 1.
    outWidth = std::max(1, width / 2);
    outHeight = std::max(1, height / 2);
    std::vector<uint8_t> out(static_cast<size_t>(outWidth) * static_cast<size_t>(outHeight) * 4);
    // The clamp matters once a side is 1: the second sample, at 1, then reads row or column 0
    // again.
    const auto at = [&](int x, int y, int c) {
        return static_cast<unsigned>(
            src[(static_cast<size_t>(std::min(y, height - 1)) * static_cast<size_t>(width) +
                 static_cast<size_t>(std::min(x, width - 1))) *
                    4 +
                static_cast<size_t>(c)]);
    };
    for (int y = 0; y < outHeight; ++y)
        for (int x = 0; x < outWidth; ++x)
            for (int c = 0; c < 4; ++c) {
                const unsigned sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) +
                                     at(2 * x + 1, 2 * y + 1, c);
                // Adding 2 rounds to nearest: 0, 0, 0 and 2 sum to 2 and give 1, not 0. Four times
                // 255 gives 1022 / 4 = 255, so the cast never wraps.
                out[(static_cast<size_t>(y) * static_cast<size_t>(outWidth) + static_cast<size_t>(x)) * 4 +
                    static_cast<size_t>(c)] = static_cast<uint8_t>((sum + 2) / 4);
            }
    return out;
}

} // namespace

void BindForUpload(GLuint texture) {
    // The last unit every GL ES 3 device has; the renderers draw from units 0 to 3.
    constexpr GLenum kUploadUnit = GL_TEXTURE0 + 15;
    // glBindTexture acts on the active unit, so the unit is chosen first. Both stay set on return,
    // and the callers' texture calls rely on that.
    glActiveTexture(kUploadUnit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

Texture MakeRgbaTexture(int width, int height, const void* pixels, GLenum wrap, bool mipmaps) {
    Texture texture = MakeTexture();
    BindForUpload(texture.id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Null `pixels` allocates the level with undefined contents.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    // The smaller levels are made here rather than by glGenerateMipmap: a
    // software driver makes them with shaders of its own, which it must
    // first compile, and that delays the first frame.
    if (mipmaps && pixels) {
        std::vector<uint8_t> level;
        const auto* above = static_cast<const uint8_t*>(pixels);
        int w = width, h = height;
        // Runs down to 1 x 1, because a mipmap filter needs the whole chain: 8 x 2 gets levels 4 x
        // 1, 2 x 1 and 1 x 1.
        for (GLint index = 1; w > 1 || h > 1; ++index) {
            int nw = 0, nh = 0;
            std::vector<uint8_t> next = HalveRgba(above, w, h, nw, nh);
            // `above` may point into `level`, so the swap waits until the halving has read it;
            // `above` is then pointed at the new data.
            level.swap(next);
            w = nw;
            h = nh;
            above = level.data();
            glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, above);
        }
    } else if (mipmaps) {
        // Without pixels this still allocates the smaller levels, so the texture is complete for
        // its filter.
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    return texture;
}

} // namespace aisle::gl
