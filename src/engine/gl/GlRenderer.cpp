#include "engine/gl/GlRenderer.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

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

// The mesh shaders come in variants: lit, lit in the light's shadows, and the depth alone that makes those
// shadows, each with or without a cutoff. Only the shadowed ones pay for reading the shadows, and only those
// with a cutoff may drop fragments, which would keep the rest from hiding what lies behind them early.
constexpr const char* kVersion = "#version 300 es\n";
constexpr const char* kWithShadows = "#define SHADOWS\n";
constexpr const char* kWithCutoff = "#define CUTOFF\n";

// A skinned vertex is placed in its object's space by its bones, and in the world by its object. Its normal
// turns by the same blend, which is right for bones that scale evenly, as a skeleton's do. A vertex whose
// weights are all 0 stays at rest.
constexpr const char* kMeshVertexShader = R"(
uniform mat4 worldToClip;
uniform mat4 toWorld;
uniform mat3 normalToWorld;
uniform bool skinned;
uniform vec4 textureTransform;
layout(std140) uniform Bones {
    mat4 bones[64];
};
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in uvec4 boneIndex;
layout(location = 4) in vec4 boneWeight;
out vec3 worldPosition;
out vec3 worldNormal;
out vec2 texel;
#ifdef SHADOWS
uniform mat4 worldToShadow;
out vec3 inShadowMap;
#endif
void main() {
    vec4 model = vec4(position, 1.0);
    vec3 turned = normal;
    if (skinned && boneWeight.x + boneWeight.y + boneWeight.z + boneWeight.w > 0.0) {
        mat4 skin = boneWeight.x * bones[boneIndex.x] + boneWeight.y * bones[boneIndex.y] +
                    boneWeight.z * bones[boneIndex.z] + boneWeight.w * bones[boneIndex.w];
        model = skin * model;
        turned = mat3(skin) * normal;
    }
    vec4 world = toWorld * model;
    worldPosition = world.xyz;
    worldNormal = normalToWorld * turned;
    texel = uv * textureTransform.xy + textureTransform.zw;
#ifdef SHADOWS
    inShadowMap = (worldToShadow * world).xyz * 0.5 + 0.5;
#endif
    gl_Position = worldToClip * world;
})";

// The map's texel is blurred with its neighbours', so a surface is compared a texel's slope nearer the light
// than it lies, and a little more, lest it shadow itself. The highlight is a broad one, as of satin or
// plastic, never a mirror's.
constexpr const char* kMeshFragmentShader = R"(
precision highp float;
uniform sampler2D picture;
uniform vec4 color;
uniform bool lit;
uniform float gloss;
uniform vec3 eye;
uniform vec3 towardsLight;
uniform vec3 light;
uniform vec3 ambient;
in vec3 worldPosition;
in vec3 worldNormal;
in vec2 texel;
out vec4 result;
#ifdef CUTOFF
uniform float cutoff;
#endif
#ifdef SHADOWS
uniform highp sampler2DShadow shadowMap;
uniform bool receivesShadow;
uniform float shadowTexel;
in vec3 inShadowMap;
#endif
void main() {
    vec4 base = texture(picture, texel) * color;
#ifdef CUTOFF
    if (base.a < cutoff)
        discard;
#endif
    if (!lit) {
        result = base;
        return;
    }
    vec3 normal = normalize(worldNormal);
    float facing = max(dot(normal, towardsLight), 0.0);
    float reached = facing > 0.0 ? 1.0 : 0.0;
#ifdef SHADOWS
    if (receivesShadow && facing > 0.0 && all(greaterThanEqual(inShadowMap, vec3(0.0))) &&
        all(lessThanEqual(inShadowMap, vec3(1.0)))) {
        float slope = min(sqrt(1.0 - facing * facing) / facing, 8.0);
        float bias = shadowTexel * (1.0 + 1.5 * slope);
        reached = texture(shadowMap, vec3(inShadowMap.xy, inShadowMap.z - bias));
    }
#endif
    vec3 shade = base.rgb * (ambient + light * (facing * reached));
    if (gloss > 0.0 && reached > 0.0) {
        vec3 halfway = normalize(towardsLight + normalize(eye - worldPosition));
        shade += light * (gloss * reached * base.a * pow(max(dot(normal, halfway), 0.0), 24.0));
    }
    result = vec4(shade, base.a);
})";

constexpr const char* kDepthFragmentShader = R"(
precision mediump float;
#ifdef CUTOFF
uniform sampler2D picture;
uniform vec4 color;
uniform float cutoff;
in vec2 texel;
#endif
void main() {
#ifdef CUTOFF
    if ((texture(picture, texel) * color).a < cutoff)
        discard;
#endif
})";

// Debug lines are seen through the same matrix as the meshes, in their own colours.
constexpr const char* kLineVertexShader = R"(#version 300 es
uniform mat4 worldToClip;
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
out vec4 tint;
void main() {
    tint = color;
    gl_Position = worldToClip * vec4(position, 1.0);
})";

constexpr const char* kLineFragmentShader = R"(#version 300 es
precision mediump float;
in vec4 tint;
out vec4 result;
void main() {
    result = tint;
})";

/// How wide debug lines are drawn, in pixels, where the device can.
constexpr float kLineWidth = 2;

/// The shadow map is square, this many texels on a side.
constexpr int kShadowMapSize = 2048;

/// Owns one OpenGL object of a kind that is made and deleted in arrays.
class GlName {
public:
    using Make = void (*)(GLsizei, GLuint*);
    using Delete = void (*)(GLsizei, const GLuint*);

    GlName(Make make, Delete destroy) : m_destroy(destroy) { make(1, &m_name); }
    ~GlName() { Release(); }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    operator GLuint() const { return m_name; }

    /// Deletes it now; later it is no name, and its end calls nothing.
    void Release() {
        if (m_name != 0)
            m_destroy(1, &m_name);
        m_name = 0;
    }

private:
    GLuint m_name = 0;
    Delete m_destroy;
};

/// An object that a renderer made on the device for a holder that may outlive it, as a mesh or a surface
/// does when the engine runs again. The renderer deletes its names when it goes, while its context is still
/// current, so that the holder's later end deletes nothing in a context that is not theirs.
class GlHeld {
public:
    /// The ones of one renderer.
    class All {
    public:
        void Add(GlHeld* held) { m_held.push_back(held); }
        void Remove(GlHeld* held) { std::erase(m_held, held); }
        void ReleaseAll() {
            for (GlHeld* held : std::exchange(m_held, {}))
                held->Release();
        }

    private:
        std::vector<GlHeld*> m_held;
    };

    explicit GlHeld(std::shared_ptr<All> all) : m_all(std::move(all)) {
        if (m_all)
            m_all->Add(this);
    }
    virtual ~GlHeld() {
        if (m_all)
            m_all->Remove(this);
    }
    GlHeld(const GlHeld&) = delete;
    GlHeld& operator=(const GlHeld&) = delete;

    virtual void Release() = 0;

private:
    std::shared_ptr<All> m_all;
};

/// Flat drawing reads only its largest picture; the meshes read it through a sampler of their own, which
/// repeats it and blends its smaller copies, made when first needed after each change.
class GlTexture final : public Texture, GlHeld {
public:
    GlTexture(Size size, std::shared_ptr<All> all) : GlHeld(std::move(all)), m_size(size) {
        glBindTexture(GL_TEXTURE_2D, m_name);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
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
        m_smallerCopiesStale = true;
    }

    /// It was drawn into.
    void Changed() { m_smallerCopiesStale = true; }

    /// Binds it, with its smaller copies made.
    void BindForMeshes() {
        glBindTexture(GL_TEXTURE_2D, m_name);
        if (std::exchange(m_smallerCopiesStale, false))
            glGenerateMipmap(GL_TEXTURE_2D);
    }

    void Release() override { m_name.Release(); }

private:
    GlName m_name{glGenTextures, glDeleteTextures};
    Size m_size;
    bool m_smallerCopiesStale = true;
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

    /// -1 for one the program does not use, which setting ignores.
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

/// One variant of the mesh shaders, with the places of its uniforms looked up once.
struct MeshProgram {
    enum Flags { kShadows = 1, kCutoff = 2, kDepth = 4 };

    explicit MeshProgram(int flags)
        : program({kVersion, flags & kShadows ? kWithShadows : "", flags & kCutoff ? kWithCutoff : "",
                   kMeshVertexShader},
                  {kVersion, flags & kShadows ? kWithShadows : "", flags & kCutoff ? kWithCutoff : "",
                   flags & kDepth ? kDepthFragmentShader : kMeshFragmentShader}) {
        glUniformBlockBinding(program, glGetUniformBlockIndex(program, "Bones"), 0);
        glUseProgram(program);
        glUniform1i(program.Uniform("picture"), 0);
        glUniform1i(program.Uniform("shadowMap"), 1);
        glUniform1f(program.Uniform("shadowTexel"), 1.f / kShadowMapSize);
    }

    GlProgram program;
    GLint worldToClip = program.Uniform("worldToClip");
    GLint toWorld = program.Uniform("toWorld");
    GLint normalToWorld = program.Uniform("normalToWorld");
    GLint skinned = program.Uniform("skinned");
    GLint textureTransform = program.Uniform("textureTransform");
    GLint worldToShadow = program.Uniform("worldToShadow");
    GLint color = program.Uniform("color");
    GLint lit = program.Uniform("lit");
    GLint gloss = program.Uniform("gloss");
    GLint eye = program.Uniform("eye");
    GLint towardsLight = program.Uniform("towardsLight");
    GLint light = program.Uniform("light");
    GLint ambient = program.Uniform("ambient");
    GLint cutoff = program.Uniform("cutoff");
    GLint receivesShadow = program.Uniform("receivesShadow");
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
class GlMesh final : public DeviceMesh, GlHeld {
public:
    GlMesh(const MeshData& data, std::shared_ptr<All> all)
        : GlHeld(std::move(all)), m_count(static_cast<GLsizei>(data.indices.size())),
          m_vertexCount(data.vertices.size()) {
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

    void Release() override {
        for (GlName* name : {&m_vertexArray, &m_morphedArray, &m_vertices, &m_skin, &m_morphed, &m_indices})
            name->Release();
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
        glBindBufferBase(GL_UNIFORM_BUFFER, 0, m_bones);
        glUseProgram(m_program);
        m_toClip = m_program.Uniform("toClip");
        glSamplerParameteri(m_meshSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glSamplerParameteri(m_meshSampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glSamplerParameteri(m_meshSampler, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glSamplerParameteri(m_meshSampler, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }

    ~GlRenderer() override { m_held->ReleaseAll(); }
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    bool Works() const {
        return m_program.Works() && std::ranges::all_of(m_meshPrograms, [](const auto& each) {
                   return !each || each->program.Works();
               });
    }

    std::shared_ptr<Texture> MakeTexture(Size size) override {
        return std::make_shared<GlTexture>(size, m_held);
    }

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
        glBindSampler(0, 0);
        glUseProgram(m_program);
        glBindVertexArray(m_vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
        const float down = m_toWindow ? -1 : 1;
        glUniform4f(m_toClip, 2.f / size.x, 2 * down / size.y, -1, -down);
    }

    std::unique_ptr<DeviceMesh> MakeMesh(const MeshData& data) override {
        return std::make_unique<GlMesh>(data, m_held);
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
        m_blending = false;
        glBindSampler(0, m_meshSampler);
        m_pass = MeshProgram::kDepth;
        for (const int cutoff : {0, int(MeshProgram::kCutoff)}) {
            const MeshProgram& program = *m_meshPrograms[static_cast<size_t>(m_pass | cutoff)];
            glUseProgram(program.program);
            glUniformMatrix4fv(program.worldToClip, 1, GL_FALSE, glm::value_ptr(worldToShadow));
        }
        m_current = nullptr;
    }

    // Into a texture the picture is drawn upside down, as the flat drawing is, which turns the winding too.
    void Begin3D(Texture* target, Size size, std::optional<Color> background, const glm::mat4& worldToClip,
                 const Lighting& lighting) override {
        Aim(target, size, true);
        glClearDepthf(1);
        glDepthMask(GL_TRUE);
        if (background) {
            glClearColor(background->r, background->g, background->b, background->a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        } else {
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glFrontFace(m_toWindow ? GL_CW : GL_CCW);
        glDisable(GL_BLEND);
        m_blending = false;
        glBindSampler(0, m_meshSampler);
        const bool shadowed = lighting.shadows && m_shadowMap;
        m_pass = shadowed ? MeshProgram::kShadows : 0;
        const glm::mat4 flip = glm::scale(glm::mat4(1), Vec3(1, m_toWindow ? 1 : -1, 1));
        m_worldToClip = flip * worldToClip;
        for (const int cutoff : {0, int(MeshProgram::kCutoff)}) {
            const MeshProgram& program = *m_meshPrograms[static_cast<size_t>(m_pass | cutoff)];
            glUseProgram(program.program);
            glUniformMatrix4fv(program.worldToClip, 1, GL_FALSE, glm::value_ptr(flip * worldToClip));
            glUniform3fv(program.towardsLight, 1, glm::value_ptr(lighting.towardsLight));
            glUniform3f(program.light, lighting.light.r, lighting.light.g, lighting.light.b);
            glUniform3f(program.ambient, lighting.ambient.r, lighting.ambient.g, lighting.ambient.b);
            glUniform3fv(program.eye, 1, glm::value_ptr(lighting.eye));
            if (shadowed)
                glUniformMatrix4fv(program.worldToShadow, 1, GL_FALSE,
                                   glm::value_ptr(lighting.worldToShadow));
        }
        if (shadowed) {
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_2D, m_shadowMap->depth);
            glActiveTexture(GL_TEXTURE0);
        }
        m_current = nullptr;
    }

    void DrawMesh(const MeshDraw& draw) override {
        const int variant = m_pass | (draw.cutoff > 0 ? MeshProgram::kCutoff : 0);
        const MeshProgram& program = *m_meshPrograms[static_cast<size_t>(variant)];
        if (&program != m_current) {
            glUseProgram(program.program);
            m_current = &program;
        }
        const bool skinned = !draw.bones.empty();
        glUniform1i(program.skinned, skinned ? 1 : 0);
        if (skinned) {
            // The bones it was not given stay where they were bound, rather than where the last mesh left
            // them.
            const size_t given = std::min<size_t>(draw.bones.size(), kMaxBones);
            std::copy_n(draw.bones.begin(), given, m_boneUpload.begin());
            std::fill(m_boneUpload.begin() + static_cast<std::ptrdiff_t>(given),
                      m_boneUpload.begin() + static_cast<std::ptrdiff_t>(std::max(given, m_bonesUploaded)),
                      glm::mat4(1));
            const size_t upload = std::max(given, m_bonesUploaded);
            m_bonesUploaded = given;
            glBindBuffer(GL_UNIFORM_BUFFER, m_bones);
            glBufferSubData(GL_UNIFORM_BUFFER, 0, static_cast<GLsizeiptr>(upload * sizeof(glm::mat4)),
                            m_boneUpload.data());
        }
        const glm::mat3 normalToWorld = glm::transpose(glm::inverse(glm::mat3(draw.toWorld)));
        glUniformMatrix4fv(program.toWorld, 1, GL_FALSE, glm::value_ptr(draw.toWorld));
        glUniformMatrix3fv(program.normalToWorld, 1, GL_FALSE, glm::value_ptr(normalToWorld));
        glUniform4f(program.textureTransform, draw.textureScale.x, draw.textureScale.y, draw.textureOffset.x,
                    draw.textureOffset.y);
        if (m_pass != MeshProgram::kDepth || draw.cutoff > 0) {
            // Blended, the colour is multiplied by its alpha, as every picture's is.
            const Color color = draw.transparent
                                    ? Color{draw.color.r * draw.color.a, draw.color.g * draw.color.a,
                                            draw.color.b * draw.color.a, draw.color.a}
                                    : draw.color;
            glUniform4f(program.color, color.r, color.g, color.b, color.a);
            glUniform1f(program.cutoff, draw.cutoff);
            GlTexture* texture = draw.texture ? static_cast<GlTexture*>(draw.texture) : &m_white;
            texture->BindForMeshes();
        }
        if (m_pass != MeshProgram::kDepth) {
            glUniform1i(program.lit, draw.lit ? 1 : 0);
            glUniform1f(program.gloss, draw.gloss);
            glUniform1i(program.receivesShadow, draw.receivesShadow ? 1 : 0);
            Blend(draw.transparent);
        }
        static_cast<const GlMesh&>(draw.mesh).Draw(draw.morphed);
    }

    void DrawLines(std::span<const LineVertex> lines) override {
        if (!m_lines)
            m_lines = std::make_unique<GlLines>();
        glUseProgram(m_lines->program);
        m_current = nullptr;
        glUniformMatrix4fv(m_lines->worldToClip, 1, GL_FALSE, glm::value_ptr(m_worldToClip));
        glDisable(GL_DEPTH_TEST);
        Blend(false);
        glLineWidth(m_lines->width);
        glBindVertexArray(m_lines->vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, m_lines->buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(lines.size_bytes()), lines.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(lines.size()));
        glEnable(GL_DEPTH_TEST);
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
            auto& texture = static_cast<GlTexture&>(*target);
            texture.Changed();
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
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

    /// Blended meshes lie over the opaque ones drawn before them, and hide nothing from those after.
    void Blend(bool on) {
        if (on == m_blending)
            return;
        m_blending = on;
        if (on) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            glDisable(GL_BLEND);
        }
        glDepthMask(on ? GL_FALSE : GL_TRUE);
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

    /// What draws debug lines, made when first asked for.
    struct GlLines {
        GlLines() {
            glBindVertexArray(vertexArray);
            glBindBuffer(GL_ARRAY_BUFFER, buffer);
            AddAttribute(0, 3, GL_FLOAT, sizeof(LineVertex), offsetof(LineVertex, position));
            AddAttribute(1, 4, GL_UNSIGNED_BYTE, sizeof(LineVertex), offsetof(LineVertex, color));
            std::array<GLfloat, 2> widths{1, 1};
            glGetFloatv(GL_ALIASED_LINE_WIDTH_RANGE, widths.data());
            width = std::clamp(kLineWidth, widths[0], widths[1]);
        }

        GlProgram program{kLineVertexShader, kLineFragmentShader};
        GLint worldToClip = program.Uniform("worldToClip");
        GlName vertexArray{glGenVertexArrays, glDeleteVertexArrays};
        GlName buffer{glGenBuffers, glDeleteBuffers};
        float width = 1;
    };

    static std::array<std::unique_ptr<MeshProgram>, 8> MakeMeshPrograms() {
        std::array<std::unique_ptr<MeshProgram>, 8> programs;
        for (const int flags : {0, 1, 2, 3, 4, 6})
            programs[static_cast<size_t>(flags)] = std::make_unique<MeshProgram>(flags);
        return programs;
    }

    std::shared_ptr<GlHeld::All> m_held = std::make_shared<GlHeld::All>();
    GlProgram m_program{kVertexShader, kFragmentShader};
    GLint m_toClip = -1;
    /// By MeshProgram's flags; the depth alone is never shadowed.
    std::array<std::unique_ptr<MeshProgram>, 8> m_meshPrograms = MakeMeshPrograms();
    int m_pass = 0;                         ///< the flags of the pass begun last
    const MeshProgram* m_current = nullptr; ///< the program in use, when it is a mesh program
    bool m_blending = false;
    std::optional<ShadowMap> m_shadowMap;
    std::unique_ptr<GlLines> m_lines;
    glm::mat4 m_worldToClip{1}; ///< as the last Begin3D sees
    GlTexture m_white{Size(1), nullptr};
    GlName m_meshSampler{glGenSamplers, glDeleteSamplers};
    GlName m_depth{glGenRenderbuffers, glDeleteRenderbuffers};
    Size m_depthSize{0};
    GlName m_vertexArray{glGenVertexArrays, glDeleteVertexArrays};
    GlName m_buffer{glGenBuffers, glDeleteBuffers};
    GlName m_framebuffer{glGenFramebuffers, glDeleteFramebuffers};
    GlName m_bones{glGenBuffers, glDeleteBuffers};
    std::array<glm::mat4, kMaxBones> m_boneUpload{};
    size_t m_bonesUploaded = kMaxBones; ///< how many of the bones last uploaded were given, not the identity
    Size m_size{0};
    bool m_toWindow = true;
};

} // namespace

std::unique_ptr<Renderer> MakeGlRenderer() {
    auto renderer = std::make_unique<GlRenderer>();
    return renderer->Works() ? std::move(renderer) : nullptr;
}

} // namespace engine
