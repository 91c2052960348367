#include "engine/gl/GlRenderer.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/draw3d/Material.h"
#include "engine/draw3d/Mesh.h"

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

// The mesh shaders come in three programs: lit, lit in the light's shadows, and the depth alone that makes
// those shadows. Only the second pays for reading them.
constexpr const char* kVersion = "#version 300 es\n";
constexpr const char* kWithShadows = "#define SHADOWS\n";

// A skinned vertex is placed in the world by its bones alone. Its normal turns by the same blend, which is
// right for bones that scale evenly, as a skeleton's do.
constexpr const char* kMeshVertexShader = R"(
uniform mat4 worldToClip;
uniform mat4 toWorld;
uniform mat3 normalToWorld;
uniform bool skinned;
layout(std140) uniform Bones {
    mat4 bones[64];
};
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in uvec4 boneIndex;
layout(location = 4) in vec4 boneWeight;
out vec3 worldNormal;
out vec2 texel;
#ifdef SHADOWS
uniform mat4 worldToShadow;
out vec3 inShadowMap;
#endif
void main() {
    vec4 world;
    if (skinned) {
        mat4 skin = boneWeight.x * bones[boneIndex.x] + boneWeight.y * bones[boneIndex.y] +
                    boneWeight.z * bones[boneIndex.z] + boneWeight.w * bones[boneIndex.w];
        world = skin * vec4(position, 1.0);
        worldNormal = mat3(skin) * normal;
    } else {
        world = toWorld * vec4(position, 1.0);
        worldNormal = normalToWorld * normal;
    }
    texel = uv;
#ifdef SHADOWS
    inShadowMap = (worldToShadow * world).xyz * 0.5 + 0.5;
#endif
    gl_Position = worldToClip * world;
})";

// The map's texel is blurred with its neighbours', so a surface is compared a texel's slope nearer the light
// than it lies, and a little more, lest it shadow itself.
constexpr const char* kMeshFragmentShader = R"(
precision highp float;
uniform sampler2D picture;
uniform vec4 color;
uniform vec3 towardsLight;
uniform vec3 light;
uniform vec3 ambient;
in vec3 worldNormal;
in vec2 texel;
out vec4 result;
#ifdef SHADOWS
uniform highp sampler2DShadow shadowMap;
uniform bool receivesShadow;
uniform float shadowTexel;
in vec3 inShadowMap;
#endif
void main() {
    vec4 base = texture(picture, texel) * color;
    float facing = max(dot(normalize(worldNormal), towardsLight), 0.0);
#ifdef SHADOWS
    if (receivesShadow && facing > 0.0 && all(greaterThanEqual(inShadowMap, vec3(0.0))) &&
        all(lessThanEqual(inShadowMap, vec3(1.0)))) {
        float slope = min(sqrt(1.0 - facing * facing) / facing, 8.0);
        float bias = shadowTexel * (1.0 + 1.5 * slope);
        facing *= texture(shadowMap, vec3(inShadowMap.xy, inShadowMap.z - bias));
    }
#endif
    result = vec4(base.rgb * (ambient + light * facing), base.a);
})";

constexpr const char* kDepthFragmentShader = R"(
precision mediump float;
void main() {
})";

/// The shadow map is square, this many texels on a side.
constexpr int kShadowMapSize = 2048;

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

/// A linked pair of shaders.
class GlProgram {
public:
    GlProgram(const char* vertexShader, const char* fragmentShader)
        : GlProgram({vertexShader}, {fragmentShader}) {}

    /// Each shader is the concatenation of its parts.
    GlProgram(std::initializer_list<const char*> vertexShader,
              std::initializer_list<const char*> fragmentShader) {
        AddShader(GL_VERTEX_SHADER, vertexShader);
        AddShader(GL_FRAGMENT_SHADER, fragmentShader);
        glLinkProgram(m_name);
    }
    ~GlProgram() { glDeleteProgram(m_name); }
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    operator GLuint() const { return m_name; }

    bool Works() const {
        GLint linked = GL_FALSE;
        glGetProgramiv(m_name, GL_LINK_STATUS, &linked);
        return linked == GL_TRUE;
    }

    GLint Uniform(const char* name) const { return glGetUniformLocation(m_name, name); }

private:
    void AddShader(GLenum kind, std::initializer_list<const char*> parts) const {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, static_cast<GLsizei>(parts.size()), parts.begin(), nullptr);
        glCompileShader(shader);
        glAttachShader(m_name, shader);
        glDeleteShader(shader);
    }

    GLuint m_name = glCreateProgram();
};

void AddAttribute(GLuint index, GLint count, GLenum type, GLsizei stride, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, stride, reinterpret_cast<void*>(offset));
}

void AddVertexAttributes() {
    AddAttribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    AddAttribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    AddAttribute(2, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, uv));
}

/// A mesh keeps its vertices on the device. Morphed vertices, which change with every weight, come each
/// draw through a buffer of its own, beside the same skin and indices.
class GlMesh final : public DeviceMesh {
public:
    explicit GlMesh(const MeshData& data)
        : m_count(static_cast<GLsizei>(data.indices.size())), m_vertexCount(data.vertices.size()) {
        glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
        if (!data.skin.empty()) {
            glBindBuffer(GL_ARRAY_BUFFER, m_skin);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.skin.size() * sizeof(SkinWeights)),
                         data.skin.data(), GL_STATIC_DRAW);
        }
        glBindBuffer(GL_ARRAY_BUFFER, m_morphed);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                     nullptr, GL_STREAM_DRAW);
        for (const GLuint buffer : {GLuint(m_vertices), GLuint(m_morphed)}) {
            glBindVertexArray(buffer == m_vertices ? m_vertexArray : m_morphedArray);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
            if (buffer == m_vertices)
                glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                             static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                             data.indices.data(), GL_STATIC_DRAW);
            glBindBuffer(GL_ARRAY_BUFFER, buffer);
            AddVertexAttributes();
            if (!data.skin.empty()) {
                glBindBuffer(GL_ARRAY_BUFFER, m_skin);
                glEnableVertexAttribArray(3);
                glVertexAttribIPointer(3, 4, GL_UNSIGNED_BYTE, sizeof(SkinWeights),
                                       reinterpret_cast<void*>(offsetof(SkinWeights, bones)));
                AddAttribute(4, 4, GL_FLOAT, sizeof(SkinWeights), offsetof(SkinWeights, weights));
            }
        }
        glBindVertexArray(0);
    }

    void Draw(std::span<const MeshVertex> morphed) const {
        if (morphed.size() == m_vertexCount) {
            glBindBuffer(GL_ARRAY_BUFFER, m_morphed);
            glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(morphed.size_bytes()),
                            morphed.data());
            glBindVertexArray(m_morphedArray);
        } else {
            glBindVertexArray(m_vertexArray);
        }
        glDrawElements(GL_TRIANGLES, m_count, GL_UNSIGNED_INT, nullptr);
    }

private:
    GlName m_vertexArray{glGenVertexArrays, glDeleteVertexArrays};
    GlName m_morphedArray{glGenVertexArrays, glDeleteVertexArrays};
    GlName m_vertices{glGenBuffers, glDeleteBuffers};
    GlName m_skin{glGenBuffers, glDeleteBuffers};
    GlName m_morphed{glGenBuffers, glDeleteBuffers};
    GlName m_indices{glGenBuffers, glDeleteBuffers};
    GLsizei m_count;
    size_t m_vertexCount;
};

class GlRenderer final : public Renderer {
public:
    GlRenderer() {
        glBindVertexArray(m_vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
        AddAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
        AddAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
        AddAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
        Image white(Size(1));
        white.pixels[0] = Pixel(255);
        m_white.Write(Size(0), white);
        glBindBuffer(GL_UNIFORM_BUFFER, m_bones);
        glBufferData(GL_UNIFORM_BUFFER, kMaxBones * sizeof(glm::mat4), nullptr, GL_STREAM_DRAW);
        for (const GlProgram* program : {&m_litProgram, &m_shadowedProgram, &m_depthProgram})
            glUniformBlockBinding(*program, glGetUniformBlockIndex(*program, "Bones"), 0);
        glBindBufferBase(GL_UNIFORM_BUFFER, 0, m_bones);
        glUseProgram(m_shadowedProgram);
        glUniform1i(m_shadowedProgram.Uniform("shadowMap"), 1);
        glUniform1f(m_shadowedProgram.Uniform("shadowTexel"), 1.f / kShadowMapSize);
    }

    bool Works() const {
        return m_program.Works() && m_litProgram.Works() && m_shadowedProgram.Works() &&
               m_depthProgram.Works();
    }

    std::shared_ptr<Texture> MakeTexture(Size size) override { return std::make_shared<GlTexture>(size); }

    // The window's first row is its bottom one, while a texture's is its top one, as in every image.
    void Begin(Texture* target, Size size, std::optional<Color> background) override {
        Aim(target, size, false);
        if (background) {
            glClearColor(background->r, background->g, background->b, background->a);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(m_program);
        glBindVertexArray(m_vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
        const float down = m_toWindow ? -1 : 1;
        glUniform4f(m_program.Uniform("toClip"), 2.f / size.x, 2 * down / size.y, -1, -down);
    }

    std::unique_ptr<DeviceMesh> MakeMesh(const MeshData& data) override {
        return std::make_unique<GlMesh>(data);
    }

    void BeginShadows(const glm::mat4& worldToShadow) override {
        if (!m_shadowMap)
            m_shadowMap.emplace();
        glBindFramebuffer(GL_FRAMEBUFFER, m_shadowMap->framebuffer);
        glViewport(0, 0, kShadowMapSize, kShadowMapSize);
        glClearDepthf(1);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        // Open meshes, such as a flag or a net, cast from both sides.
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        m_mesh = &m_depthProgram;
        glUseProgram(*m_mesh);
        glUniformMatrix4fv(m_mesh->Uniform("worldToClip"), 1, GL_FALSE, glm::value_ptr(worldToShadow));
    }

    // Into a texture the picture is drawn upside down, as the flat drawing is, which turns the winding too.
    void Begin3D(Texture* target, Size size, Color background, const glm::mat4& worldToClip,
                 const Lighting& lighting) override {
        Aim(target, size, true);
        glClearColor(background.r, background.g, background.b, background.a);
        glClearDepthf(1);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(m_toWindow ? GL_CW : GL_CCW);
        glDisable(GL_BLEND);
        const bool shadowed = lighting.shadows && m_shadowMap;
        m_mesh = shadowed ? &m_shadowedProgram : &m_litProgram;
        glUseProgram(*m_mesh);
        const glm::mat4 flip = glm::scale(glm::mat4(1), Vec3(1, m_toWindow ? 1 : -1, 1));
        glUniformMatrix4fv(m_mesh->Uniform("worldToClip"), 1, GL_FALSE, glm::value_ptr(flip * worldToClip));
        glUniform3fv(m_mesh->Uniform("towardsLight"), 1, glm::value_ptr(lighting.towardsLight));
        glUniform3f(m_mesh->Uniform("light"), lighting.light.r, lighting.light.g, lighting.light.b);
        glUniform3f(m_mesh->Uniform("ambient"), lighting.ambient.r, lighting.ambient.g, lighting.ambient.b);
        if (shadowed) {
            glUniformMatrix4fv(m_mesh->Uniform("worldToShadow"), 1, GL_FALSE,
                               glm::value_ptr(lighting.worldToShadow));
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, m_shadowMap->depth);
            glActiveTexture(GL_TEXTURE0);
        }
    }

    void DrawMesh(const MeshDraw& draw) override {
        const GlProgram& program = *m_mesh;
        const bool skinned = !draw.bones.empty();
        glUniform1i(program.Uniform("skinned"), skinned ? 1 : 0);
        if (skinned) {
            glBindBuffer(GL_UNIFORM_BUFFER, m_bones);
            glBufferSubData(
                GL_UNIFORM_BUFFER, 0,
                static_cast<GLsizeiptr>(std::min<size_t>(draw.bones.size(), kMaxBones) * sizeof(glm::mat4)),
                draw.bones.data());
        } else {
            const glm::mat3 normalToWorld = glm::transpose(glm::inverse(glm::mat3(draw.toWorld)));
            glUniformMatrix4fv(program.Uniform("toWorld"), 1, GL_FALSE, glm::value_ptr(draw.toWorld));
            glUniformMatrix3fv(program.Uniform("normalToWorld"), 1, GL_FALSE, glm::value_ptr(normalToWorld));
        }
        if (&program != &m_depthProgram) {
            const Color color = draw.color;
            glUniform4f(program.Uniform("color"), color.r, color.g, color.b, color.a);
            const Texture* texture = draw.texture ? draw.texture : &m_white;
            glBindTexture(GL_TEXTURE_2D, static_cast<const GlTexture*>(texture)->Name());
        }
        if (&program == &m_shadowedProgram)
            glUniform1i(program.Uniform("receivesShadow"), draw.receivesShadow ? 1 : 0);
        static_cast<const GlMesh&>(draw.mesh).Draw(draw.morphed);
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
    /// Draws into the texture or the window from now on. A texture gets a depth buffer of its size when the
    /// drawing needs one.
    void Aim(Texture* target, Size size, bool withDepth) {
        m_size = size;
        m_toWindow = target == nullptr;
        glBindFramebuffer(GL_FRAMEBUFFER, target ? m_framebuffer : 0u);
        if (target) {
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                                   static_cast<GlTexture*>(target)->Name(), 0);
            if (withDepth && m_depthSize != size) {
                glBindRenderbuffer(GL_RENDERBUFFER, m_depth);
                glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
                m_depthSize = size;
            }
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                      withDepth ? static_cast<GLuint>(m_depth) : 0u);
        }
        glViewport(0, 0, size.x, size.y);
    }

    /// The depth of the casters as the light sees them, compared as it is read.
    struct ShadowMap {
        ShadowMap() {
            glBindTexture(GL_TEXTURE_2D, depth);
            glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
            const GLenum none = GL_NONE;
            glDrawBuffers(1, &none);
            glReadBuffer(GL_NONE);
        }

        GlName depth{glGenTextures, glDeleteTextures};
        GlName framebuffer{glGenFramebuffers, glDeleteFramebuffers};
    };

    GlProgram m_program{kVertexShader, kFragmentShader};
    GlProgram m_litProgram{{kVersion, kMeshVertexShader}, {kVersion, kMeshFragmentShader}};
    GlProgram m_shadowedProgram{{kVersion, kWithShadows, kMeshVertexShader},
                                {kVersion, kWithShadows, kMeshFragmentShader}};
    GlProgram m_depthProgram{{kVersion, kMeshVertexShader}, {kVersion, kDepthFragmentShader}};
    const GlProgram* m_mesh =
        &m_litProgram; ///< the one that draws meshes since the last Begin3D or BeginShadows
    std::optional<ShadowMap> m_shadowMap;
    GlTexture m_white{Size(1)};
    GlName m_depth{glGenRenderbuffers, glDeleteRenderbuffers};
    Size m_depthSize{0};
    GlName m_vertexArray{glGenVertexArrays, glDeleteVertexArrays};
    GlName m_buffer{glGenBuffers, glDeleteBuffers};
    GlName m_framebuffer{glGenFramebuffers, glDeleteFramebuffers};
    GlName m_bones{glGenBuffers, glDeleteBuffers};
    Size m_size{0};
    bool m_toWindow = true;
};

} // namespace

std::unique_ptr<Renderer> MakeGlRenderer() {
    auto renderer = std::make_unique<GlRenderer>();
    return renderer->Works() ? std::move(renderer) : nullptr;
}

} // namespace engine
