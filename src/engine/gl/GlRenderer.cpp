#include "engine/gl/GlRenderer.h"

#include <algorithm>

#include <epoxy/gl.h>

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(#version 300 es
uniform vec4 toClip;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 texel;
out vec4 tint;
void main() {
    texel = uv;
    tint = color;
    gl_Position = vec4(position * toClip.xy + toClip.zw, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 texel;
in vec4 tint;
out vec4 result;
void main() {
    result = texture(picture, texel) * tint;
})";

/// Owns one OpenGL object of a kind that is made and deleted in arrays.
class GlName {
public:
    using Make = void (*)(GLsizei, GLuint*);
    using Delete = void (*)(GLsizei, const GLuint*);

    GlName(Make make, Delete destroy) : m_destroy(destroy) { make(1, &m_name); }
    ~GlName() { m_destroy(1, &m_name); }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    operator GLuint() const { return m_name; }

private:
    GLuint m_name = 0;
    Delete m_destroy;
};

class GlTexture final : public Texture {
public:
    explicit GlTexture(Size size) : m_size(size) {
        glBindTexture(GL_TEXTURE_2D, m_name);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    GLuint Name() const { return m_name; }
    Size GetSize() const override { return m_size; }

    void Write(Size corner, const Image& image) override {
        glBindTexture(GL_TEXTURE_2D, m_name);
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, image.size.x, image.size.y, GL_RGBA,
                        GL_UNSIGNED_BYTE, image.pixels.data());
    }

private:
    GlName m_name{glGenTextures, glDeleteTextures};
    Size m_size;
};

class GlRenderer final : public Renderer {
public:
    GlRenderer() {
        AddShader(GL_VERTEX_SHADER, kVertexShader);
        AddShader(GL_FRAGMENT_SHADER, kFragmentShader);
        glLinkProgram(m_program);
        glBindVertexArray(m_vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
        AddAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
        AddAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
        AddAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    }

    ~GlRenderer() override { glDeleteProgram(m_program); }

    bool Works() const {
        GLint linked = GL_FALSE;
        glGetProgramiv(m_program, GL_LINK_STATUS, &linked);
        return linked == GL_TRUE;
    }

    std::shared_ptr<Texture> MakeTexture(Size size) override { return std::make_shared<GlTexture>(size); }

    // The window's first row is its bottom one, while a texture's is its top one, as in every image.
    void Begin(Texture* target, Size size, Color background) override {
        m_size = size;
        m_toWindow = target == nullptr;
        glBindFramebuffer(GL_FRAMEBUFFER, target ? m_framebuffer : 0u);
        if (target)
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                                   static_cast<GlTexture*>(target)->Name(), 0);
        glViewport(0, 0, size.x, size.y);
        glClearColor(background.r, background.g, background.b, background.a);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(m_program);
        const float down = m_toWindow ? -1 : 1;
        glUniform4f(glGetUniformLocation(m_program, "toClip"), 2.f / size.x, 2 * down / size.y, -1, -down);
    }

    void Draw(const Texture& texture, std::span<const Vertex> triangles) override {
        glBindTexture(GL_TEXTURE_2D, static_cast<const GlTexture&>(texture).Name());
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size_bytes()), triangles.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
    }

    Image Read() override {
        Image image(m_size);
        glReadPixels(0, 0, m_size.x, m_size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
        for (int y = 0; m_toWindow && y < m_size.y / 2; ++y)
            std::swap_ranges(&image.At(0, y), &image.At(0, y) + m_size.x, &image.At(0, m_size.y - 1 - y));
        return image;
    }

    void Finish() override { glFinish(); }

private:
    void AddShader(GLenum kind, const char* source) const {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(m_program, shader);
        glDeleteShader(shader);
    }

    static void AddAttribute(GLuint index, GLint count, GLenum type, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<void*>(offset));
    }

    GLuint m_program = glCreateProgram();
    GlName m_vertexArray{glGenVertexArrays, glDeleteVertexArrays};
    GlName m_buffer{glGenBuffers, glDeleteBuffers};
    GlName m_framebuffer{glGenFramebuffers, glDeleteFramebuffers};
    Size m_size{0};
    bool m_toWindow = true;
};

} // namespace

std::unique_ptr<Renderer> MakeGlRenderer() {
    auto renderer = std::make_unique<GlRenderer>();
    return renderer->Works() ? std::move(renderer) : nullptr;
}

} // namespace engine
