#pragma once
// OpenGL ES 3.0, the one graphics API the window backend speaks: phones,
// browsers and Mesa all provide it.
#include <GLES3/gl3.h>

#include <string_view>
#include <utility>

namespace aisle::gl {

// An owned GL object name, deleted with its kind's delete function.
template <void (*Delete)(GLuint)> class Handle {
  public:
    Handle() = default;
    explicit Handle(GLuint id) : id_(id) {}
    Handle(Handle&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        if (this != &other) {
            reset();
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { reset(); }

    GLuint id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    void reset() {
        if (id_) Delete(id_);
        id_ = 0;
    }

  private:
    GLuint id_ = 0;
};

void DeleteBuffer(GLuint id);
void DeleteTexture(GLuint id);
void DeleteVertexArray(GLuint id);
void DeleteFramebuffer(GLuint id);
void DeleteRenderbuffer(GLuint id);
void DeleteProgram(GLuint id);

using Buffer = Handle<DeleteBuffer>;
using Texture = Handle<DeleteTexture>;
using VertexArray = Handle<DeleteVertexArray>;
using Framebuffer = Handle<DeleteFramebuffer>;
using Renderbuffer = Handle<DeleteRenderbuffer>;
using Program = Handle<DeleteProgram>;

Buffer MakeBuffer();
Texture MakeTexture();
VertexArray MakeVertexArray();
Framebuffer MakeFramebuffer();
Renderbuffer MakeRenderbuffer();

// Compiles and links a program from GLSL ES 3.00 sources (without the
// #version line, which is prepended). A compile or link error is logged with
// `name` and gives an empty program.
Program LinkProgram(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);

// Makes a unit no draw samples from the active one and binds `texture` to
// its GL_TEXTURE_2D, for making or filling the texture: one made in the
// middle of a frame then never takes the place of one a draw has bound (the
// scene's shadow unit, say, which WebGL refuses to sample as a colour
// texture). Draws choose their unit with glActiveTexture before they bind.
void BindForUpload(GLuint texture);

// An RGBA8 texture of the given pixels (rows bottom to top, as GL reads
// them), with linear filtering and the given wrap mode.
Texture MakeRgbaTexture(int width, int height, const void* pixels, GLenum wrap, bool mipmaps);

} // namespace aisle::gl
