/*
 * Draws a RenderFrame with OpenGL. Each camera's meshes come first, opaque before transparent,
 * followed by that camera's canvases; the overlay canvases go on top of everything. Create builds
 * the shader programs and the shared canvas buffer, while Draw uploads meshes when first needed,
 * keeps them in Resources, and drops those whose geometry is gone once the frame is drawn.
 * Creating, drawing and releasing all need the OpenGL context current on the calling thread.
 */
#include "platform/window/GLBackend.h"

#include <cmath>
#include <map>

#include "platform/Log.h"
#include "platform/Mathf.h"
#include "platform/render/UIGeometry.h"
#include "platform/window/GLProgram.h"
#include "platform/window/GLTextures.h"

namespace engine {
namespace {

// Must match the array sizes written out in kMeshFragment.
constexpr int kMaxLights = 4;

// The attribute locations match those set up in Resources::Buffers. World position is passed on
// because the lighting is worked out per fragment in world space.
const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    gl_Position = uViewProjection * world;
})";

// Unlit surfaces show their colour plus emission; lit ones multiply the colour by ambient and
// light first. The normal is turned towards the camera, so both sides of a surface are lit. Type 0
// lights shine along one direction at full strength. Others fade linearly with distance: with a
// range of 10, a point 4 away gets 0.6. The lower bound on the range avoids a division by zero.
const char* kMeshFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uAmbient;
uniform int uLit;
uniform int uTextured;
uniform sampler2D uTexture;
uniform vec3 uCamera;
uniform int uLightCount;
uniform int uLightType[4];
uniform vec3 uLightPosition[4];
uniform vec3 uLightDirection[4];
uniform vec3 uLightColor[4];
uniform float uLightRange[4];
out vec4 fragment;
void main() {
    vec4 base = uColor;
    if (uTextured == 1) base *= texture(uTexture, vUv);
    if (uLit == 0) {
        fragment = vec4(base.rgb + uEmission, base.a);
        return;
    }
    vec3 n = normalize(vNormal);
    if (dot(n, uCamera - vWorld) < 0.0) n = -n;
    vec3 light = uAmbient;
    for (int i = 0; i < uLightCount; ++i) {
        vec3 toLight;
        float share = 1.0;
        if (uLightType[i] == 0) {
            toLight = -uLightDirection[i];
        } else {
            vec3 d = uLightPosition[i] - vWorld;
            share = clamp(1.0 - length(d) / max(uLightRange[i], 0.001), 0.0, 1.0);
            toLight = d;
        }
        light += uLightColor[i] * max(dot(n, normalize(toLight)), 0.0) * share;
    }
    fragment = vec4(base.rgb * light + uEmission, base.a);
})";

// Takes positions in frame pixels from the bottom left: on a screen 800 wide, x = 0 maps to -1,
// 400 to 0 and 800 to 1.
const char* kQuadVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
uniform vec2 uScreen;
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
})";

// The item's colour tints the texture, or stands alone when there is none.
const char* kQuadFragment = R"(#version 330 core
in vec2 vUv;
uniform vec4 uColor;
uniform int uTextured;
uniform sampler2D uTexture;
out vec4 fragment;
void main() {
    vec4 color = uColor;
    if (uTextured == 1) color *= texture(uTexture, vUv);
    fragment = color;
})";

// Column-major 4x4, as OpenGL takes it.
struct Mat4 {
    float m[16] = {};
    // Elements of a column lie next to each other, so row 1 of column 3 is m[13].
    float& at(int row, int column) { return m[column * 4 + row]; }
};

// The product applies b first and then a, which is why ViewProjection passes the projection on the
// left.
Mat4 Multiply(const Mat4& a, const Mat4& b) {
    Mat4 out;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += a.m[k * 4 + r] * b.m[c * 4 + k];
            out.m[c * 4 + r] = sum;
        }
    }
    return out;
}

Mat4 Model(const Matrix4x4& matrix) {
    Mat4 out;
    const Vector3 columns[] = {matrix.x, matrix.y, matrix.z, matrix.translation};
    for (int c = 0; c < 4; ++c) {
        out.at(0, c) = columns[c].x;
        out.at(1, c) = columns[c].y;
        out.at(2, c) = columns[c].z;
        // The bottom row is 0, 0, 0, 1, so the translation applies to points and w stays 1.
        out.at(3, c) = c == 3 ? 1.0f : 0.0f;
    }
    return out;
}

// World to clip space of a camera that looks along its +z.
Mat4 ViewProjection(const CameraPass& pass) {
    Vector3 right = pass.rotation * Vector3::right(), up = pass.rotation * Vector3::up(),
            forward = pass.rotation * Vector3::forward();
    Mat4 view;
    const Vector3 rows[] = {right, up, forward};
    for (int r = 0; r < 3; ++r) {
        view.at(r, 0) = rows[r].x;
        view.at(r, 1) = rows[r].y;
        view.at(r, 2) = rows[r].z;
        // Moves the camera to the origin. For a camera at z = -10 looking along +z, the world
        // origin gets depth 0 + 10 = 10.
        view.at(r, 3) = -Vector3::Dot(rows[r], pass.position);
    }
    view.at(3, 3) = 1;
    // A far plane at or before the near one is pushed just beyond it, since both projections
    // divide by f - n.
    float n = pass.nearClip, f = std::max(pass.farClip, pass.nearClip + 1e-3f);
    Mat4 projection;
    if (pass.orthographic) {
        // The orthographic size is half the visible height: with 5 and an aspect of 2, x = 10 and
        // y = 5 land on the edge of clip space.
        projection.at(0, 0) = 1 / (pass.orthographicSize * pass.aspect);
        projection.at(1, 1) = 1 / pass.orthographicSize;
        projection.at(2, 2) = 2 / (f - n);
        projection.at(2, 3) = -(f + n) / (f - n);
        projection.at(3, 3) = 1;
    } else {
        // The field of view is vertical and in degrees; 90 gives a focal factor of 1.
        float focal = 1 / std::tan(pass.fieldOfView * 0.5f * Mathf::Deg2Rad);
        projection.at(0, 0) = focal / pass.aspect;
        projection.at(1, 1) = focal;
        projection.at(2, 2) = (f + n) / (f - n);
        projection.at(2, 3) = -2 * f * n / (f - n);
        // Copies the depth into w for the perspective divide, positive because the view looks
        // along +z. With n = 1 and f = 3, depth 1 gives (2 - 3) / 1 = -1 and depth 3 gives (6 - 3)
        // / 3 = 1.
        projection.at(3, 2) = 1;
    }
    return Multiply(projection, view);
}

// The inverse transpose of the matrix's 3x3 part, so scaled normals stay perpendicular.
void NormalMatrix(const Matrix4x4& matrix, float out[9]) {
    Vector3 a = matrix.x, b = matrix.y, c = matrix.z;
    // The cross products of the axes, divided by the determinant, are the columns of the inverse
    // transpose. A scale of 2 along x gives 0.5 there.
    Vector3 bc = Vector3::Cross(b, c), ca = Vector3::Cross(c, a), ab = Vector3::Cross(a, b);
    float det = Vector3::Dot(a, bc);
    // A matrix flattened to no volume has no inverse; it yields zeros instead of a division by
    // zero.
    float inv = std::fabs(det) > 1e-12f ? 1 / det : 0;
    const Vector3 columns[] = {bc * inv, ca * inv, ab * inv};
    for (int col = 0; col < 3; ++col) {
        out[col * 3 + 0] = columns[col].x;
        out[col * 3 + 1] = columns[col].y;
        out[col * 3 + 2] = columns[col].z;
    }
}

}  // namespace

// Owns the OpenGL objects, so destroying it requires the context that made them to be current.
struct GLBackend::Resources {
    GLProgram mesh;
    GLProgram quad;
    GLuint quadVao = 0, quadVbo = 0;
    struct MeshBuffers {
        // Weak, so the cache does not keep geometry alive and can tell when it has gone.
        std::weak_ptr<const MeshGeometry> geometry;
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei count = 0;
    };
    // The address serves only as a key and is not dereferenced. A new geometry may reuse the
    // address of a freed one, so Buffers also compares the weak pointer.
    std::map<const MeshGeometry*, MeshBuffers> meshes;
    GLTextures textures;

    ~Resources() {
        for (auto& [key, buffers] : meshes) Free(buffers);
        // Zero means Create stopped before making the canvas buffer.
        if (quadVbo) glDeleteBuffers(1, &quadVbo);
        if (quadVao) glDeleteVertexArrays(1, &quadVao);
    }

    static void Free(MeshBuffers& buffers) {
        glDeleteBuffers(1, &buffers.vbo);
        glDeleteBuffers(1, &buffers.ibo);
        glDeleteVertexArrays(1, &buffers.vao);
    }

    // Uploads a geometry on first use and returns the stored buffers afterwards, so changes to the
    // vertices of the same geometry object later on are not picked up. The reference stays valid
    // while other meshes are added, as map entries do not move.
    const MeshBuffers& Buffers(const MeshGeometryPtr& geometry) {
        MeshBuffers& buffers = meshes[geometry.get()];
        if (buffers.vao && buffers.geometry.lock() == geometry) return buffers;
        // Here the entry belongs to an earlier geometry at the same address, so its buffers are
        // deleted before new ones replace them.
        if (buffers.vao) Free(buffers);
        buffers.geometry = geometry;
        glGenVertexArrays(1, &buffers.vao);
        glBindVertexArray(buffers.vao);
        glGenBuffers(1, &buffers.vbo);
        glBindBuffer(GL_ARRAY_BUFFER, buffers.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry->vertices.size() * sizeof(MeshVertex)),
                     geometry->vertices.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &buffers.ibo);
        // The vertex array remembers this binding, so it must be made while that array is bound;
        // drawing then needs only the vertex array.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(geometry->indices.size() * sizeof(std::uint32_t)),
                     geometry->indices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
        buffers.count = static_cast<GLsizei>(geometry->indices.size());
        return buffers;
    }
};

GLBackend::GLBackend() : _gl(std::make_unique<Resources>()) {}
GLBackend::~GLBackend() = default;

// After this, Draw resets its counters and returns without drawing.
void GLBackend::Release() {
    _gl.reset();
}

std::shared_ptr<GLBackend> GLBackend::Create(std::string& error) {
    // The version comes as ten times the major plus the minor number, so 33 is 3.3 and 31 is
    // reported as "3.1".
    if (epoxy_gl_version() < 33) {
        error = "OpenGL 3.3 is not available (" + std::to_string(epoxy_gl_version() / 10) + "." +
                std::to_string(epoxy_gl_version() % 10) + " found)";
        return nullptr;
    }
    std::shared_ptr<GLBackend> backend(new GLBackend());
    Resources& gl = *backend->_gl;
    // On failure the backend goes out of scope, and its destructor frees whatever was already
    // built.
    if (!gl.mesh.Build(kMeshVertex, kMeshFragment, error) ||
        !gl.quad.Build(kQuadVertex, kQuadFragment, error))
        return nullptr;
    glGenVertexArrays(1, &gl.quadVao);
    glBindVertexArray(gl.quadVao);
    glGenBuffers(1, &gl.quadVbo);
    glBindBuffer(GL_ARRAY_BUFFER, gl.quadVbo);
    glEnableVertexAttribArray(0);
    // The layout refers to the buffer object rather than its contents, so it still holds when Draw
    // replaces the data for each item.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UIVertex),
                          reinterpret_cast<void*>(offsetof(UIVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UIVertex),
                          reinterpret_cast<void*>(offsetof(UIVertex, uv)));
    return backend;
}

// The given program must already be in use, because glUniform calls act on the current program.
// Without a texture the flag is cleared and the shader ignores the sampler.
void GLBackend::UseTexture(GLProgram& program, const GLTexture* texture) {
    glUniform1i(program.Uniform("uTextured"), texture ? 1 : 0);
    if (!texture) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture->id);
    glUniform1i(program.Uniform("uTexture"), 0);
    ++_stateChanges;
}

void GLBackend::Draw(const RenderFrame& frame) {
    // Reset before the early return, so a skipped frame reports no draws.
    _drawCalls = 0;
    _stateChanges = 0;
    if (!_gl || _paused || frame.width <= 0 || frame.height <= 0) return;
    Resources& gl = *_gl;
    // Both sides of each triangle are drawn, which the normal flip in kMeshFragment relies on.
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    // glClear obeys the scissor, so it is opened to the whole frame; areas that no camera covers
    // stay black.
    glScissor(0, 0, frame.width, frame.height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    auto drawCanvases = [&](const std::vector<CanvasPass>& canvases) {
        // Canvas items cover one another purely by drawing order, later over earlier.
        glDisable(GL_DEPTH_TEST);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(gl.quad.id());
        glUniform2f(gl.quad.Uniform("uScreen"), static_cast<float>(frame.width),
                    static_cast<float>(frame.height));
        glBindVertexArray(gl.quadVao);
        glBindBuffer(GL_ARRAY_BUFFER, gl.quadVbo);
        _stateChanges += 3;
        for (const CanvasPass& canvas : canvases) {
            for (const UIItem& item : canvas.items) {
                // OpenGL rejects a negative scissor size, so such a clip becomes empty. An item
                // without a clip resets the scissor, or the previous item's clip would still
                // apply.
                if (item.clipped) {
                    glScissor(static_cast<GLint>(item.clip.x), static_cast<GLint>(item.clip.y),
                              static_cast<GLsizei>(std::max(0.0f, item.clip.width)),
                              static_cast<GLsizei>(std::max(0.0f, item.clip.height)));
                } else {
                    glScissor(0, 0, frame.width, frame.height);
                }
                std::vector<UIVertex> triangles;
                const GLTexture* texture = nullptr;
                if (item.kind == UIItem::Kind::Text) {
                    // The text's rendered size, placed inside its rectangle by the alignment.
                    float width = item.corners[3].x - item.corners[0].x,
                          height = item.corners[1].y - item.corners[0].y;
                    texture =
                        gl.textures.Text(item.text, item.fontSize, static_cast<int>(std::max(1.0f, width)));
                    if (!texture) continue;
                    // The alignment values run row by row through a 3 by 3 grid: MiddleRight, 5,
                    // gives column 2 and row 1.
                    int column = static_cast<int>(item.alignment) % 3,
                        row = static_cast<int>(item.alignment) / 3;
                    float w = static_cast<float>(texture->width), h = static_cast<float>(texture->height);
                    // Each column adds half the spare width: a text 40 wide in a box of 100 starts
                    // at 0, 30 or 60.
                    float x = item.corners[0].x + (width - w) * 0.5f * static_cast<float>(column);
                    // Rows count from the top while y grows upwards, so row 0 starts at the
                    // highest place: a text 20 high in a box of 50 starts at 30, 15 or 0.
                    float y = item.corners[0].y + height - h - (height - h) * 0.5f * static_cast<float>(row);
                    UIItem placed = item;
                    // The corners are shrunk to the texture's own size, so the letters are not
                    // stretched to the item's rectangle.
                    placed.corners = {Vector2(x, y), Vector2(x, y + h), Vector2(x + w, y + h),
                                      Vector2(x + w, y)};
                    placed.filled = false;
                    triangles = ImageTriangles(placed);
                } else if (item.kind == UIItem::Kind::Mesh) {
                    triangles = item.triangles;
                    // A render texture is used directly; another texture is looked up by name, and
                    // with none the triangles are drawn in plain colour.
                    auto render = std::dynamic_pointer_cast<RenderTexture>(item.texture);
                    texture = render         ? gl.textures.Render(render)
                              : item.texture ? gl.textures.Sprite(item.texture->name())
                                             : nullptr;
                } else {
                    triangles = ImageTriangles(item);
                    texture = item.kind == UIItem::Kind::RawImage
                                  ? gl.textures.Render(std::dynamic_pointer_cast<RenderTexture>(item.texture))
                                  : gl.textures.Sprite(item.sprite);
                    if (item.kind == UIItem::Kind::RawImage) {
                        for (UIVertex& v : triangles) {
                            // Maps the range 0 to 1 onto the part of the texture to show: with x =
                            // 0.5 and width = 0.5, u runs from 0.5 to 1.
                            v.uv = Vector2(item.uvRect.x + v.uv.x * item.uvRect.width,
                                           item.uvRect.y + v.uv.y * item.uvRect.height);
                        }
                    }
                }
                if (triangles.empty()) continue;
                glUniform4f(gl.quad.Uniform("uColor"), item.color.r, item.color.g, item.color.b,
                            item.color.a);
                UseTexture(gl.quad, texture);
                // Each item replaces the whole buffer, so the draw call below starts at vertex 0.
                glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(UIVertex)),
                             triangles.data(), GL_STREAM_DRAW);
                glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
                ++_drawCalls;
            }
        }
        glScissor(0, 0, frame.width, frame.height);
    };

    for (const CameraPass& pass : frame.screenCameras) {
        GLint x = static_cast<GLint>(pass.viewport.x), y = static_cast<GLint>(pass.viewport.y);
        GLsizei w = static_cast<GLsizei>(pass.viewport.width), h = static_cast<GLsizei>(pass.viewport.height);
        // An empty viewport skips the whole pass, including the canvases that belong to this
        // camera.
        if (w <= 0 || h <= 0) continue;
        glViewport(x, y, w, h);
        // The viewport does not limit glClear; the scissor keeps the clear inside this camera's
        // area.
        glScissor(x, y, w, h);
        glClearColor(pass.clearColor.r, pass.clearColor.g, pass.clearColor.b, 1);
        glDepthMask(GL_TRUE);
        // A camera that leaves the colour buffer uncleared draws over the picture of the cameras
        // before it.
        GLbitfield clear = (pass.clearColorBuffer ? GL_COLOR_BUFFER_BIT : 0u) |
                           (pass.clearDepthBuffer ? GL_DEPTH_BUFFER_BIT : 0u);
        if (clear) glClear(clear);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glUseProgram(gl.mesh.id());
        _stateChanges += 4;
        Mat4 viewProjection = ViewProjection(pass);
        glUniformMatrix4fv(gl.mesh.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m);
        glUniform3f(gl.mesh.Uniform("uAmbient"), pass.ambient.r, pass.ambient.g, pass.ambient.b);
        glUniform3f(gl.mesh.Uniform("uCamera"), pass.position.x, pass.position.y, pass.position.z);
        // Lights after the fourth are left out; the order of the list decides which ones count.
        int lights = std::min<int>(static_cast<int>(pass.lights.size()), kMaxLights);
        glUniform1i(gl.mesh.Uniform("uLightCount"), lights);
        for (int i = 0; i < lights; ++i) {
            const LightItem& light = pass.lights[static_cast<std::size_t>(i)];
            // Elements of a uniform array are set by name, such as "uLightType[0]".
            std::string at = "[" + std::to_string(i) + "]";
            glUniform1i(gl.mesh.Uniform(("uLightType" + at).c_str()), static_cast<int>(light.type));
            glUniform3f(gl.mesh.Uniform(("uLightPosition" + at).c_str()), light.position.x, light.position.y,
                        light.position.z);
            glUniform3f(gl.mesh.Uniform(("uLightDirection" + at).c_str()), light.direction.x,
                        light.direction.y, light.direction.z);
            // The intensity is multiplied into the colour, so the shader needs no separate value
            // for it.
            glUniform3f(gl.mesh.Uniform(("uLightColor" + at).c_str()), light.color.r * light.intensity,
                        light.color.g * light.intensity, light.color.b * light.intensity);
            glUniform1f(gl.mesh.Uniform(("uLightRange" + at).c_str()), light.range);
        }
        // Draws the items in list order under the blend and depth state set by the caller, so the
        // same code serves both opaque and transparent meshes.
        auto drawMeshes = [&](const std::vector<MeshItem>& items) {
            for (const MeshItem& item : items) {
                const auto& buffers = gl.Buffers(item.geometry);
                Mat4 model = Model(item.matrix);
                float normal[9];
                NormalMatrix(item.matrix, normal);
                glUniformMatrix4fv(gl.mesh.Uniform("uModel"), 1, GL_FALSE, model.m);
                glUniformMatrix3fv(gl.mesh.Uniform("uNormalMatrix"), 1, GL_FALSE, normal);
                glUniform4f(gl.mesh.Uniform("uColor"), item.color.r, item.color.g, item.color.b,
                            item.color.a);
                glUniform3f(gl.mesh.Uniform("uEmission"), item.emission.r, item.emission.g, item.emission.b);
                glUniform1i(gl.mesh.Uniform("uLit"), item.shader == ShaderKind::Unlit ? 0 : 1);
                const GLTexture* texture = gl.textures.Sprite(item.texture);
                UseTexture(gl.mesh, texture);
                // Bound here because Buffers returns a stored mesh without binding it. The null
                // pointer in the next call is an offset of 0 into the index buffer that the vertex
                // array remembers.
                glBindVertexArray(buffers.vao);
                glDrawElements(GL_TRIANGLES, buffers.count, GL_UNSIGNED_INT, nullptr);
                ++_drawCalls;
                ++_stateChanges;
            }
        };
        glDisable(GL_BLEND);
        drawMeshes(pass.opaque);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // Transparent meshes are still tested against the opaque depth but write none, so they do
        // not hide one another. Nothing is sorted here, so their blending depends on the order of
        // the list.
        glDepthMask(GL_FALSE);
        drawMeshes(pass.transparent);
        // Depth writes are turned on again because glClear leaves the depth buffer alone while
        // they are off, which would affect the clear at the start of the next frame.
        glDepthMask(GL_TRUE);
        // Canvas positions are in pixels of the whole frame, not of the camera's area.
        glViewport(0, 0, frame.width, frame.height);
        drawCanvases(pass.canvases);
    }
    // Set again because the loop may have had no camera to draw.
    glViewport(0, 0, frame.width, frame.height);
    drawCanvases(frame.overlays);
    gl.textures.EndFrame();
    for (auto it = gl.meshes.begin(); it != gl.meshes.end();) {
        // Frees the buffers of geometry that no longer exists; erase returns the next entry, so
        // the loop does not advance twice.
        if (it->second.geometry.expired()) {
            Resources::Free(it->second);
            it = gl.meshes.erase(it);
        } else {
            ++it;
        }
    }

    // Reads the finished picture back, which makes the program wait for the drawing to complete. A
    // frame skipped by the early return leaves the previous capture in place.
    if (_capture) {
        _captured.resize(static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height));
        std::vector<Color32> bottomUp(_captured.size());
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        // Fills the vector directly, so Color32 has to be four bytes in red, green, blue, alpha
        // order.
        glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
        for (int row = 0; row < frame.height; ++row) {
            // OpenGL delivers the bottom row first and the capture keeps the top row first: in a
            // frame 3 high, row 0 goes to row 2.
            std::copy_n(
                bottomUp.begin() + static_cast<std::ptrdiff_t>(row) * frame.width, frame.width,
                _captured.begin() + static_cast<std::ptrdiff_t>(frame.height - 1 - row) * frame.width);
        }
        _capturedWidth = frame.width;
        _capturedHeight = frame.height;
    }
}

}  // namespace engine
