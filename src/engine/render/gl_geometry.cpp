/*
 * Keeps the vertices and indices on the driver's side and issues the draw calls. Every vertex
 * array, those of the meshes included, is tied to the one index buffer that Upload refills for
 * each frame. So Upload must run before the Draw calls of that frame, and a call needs only to
 * bind its array and name its range of indices. A mesh's own vertices go up once, at its first
 * draw in a context.
 */
#include "engine/render/gl_geometry.h"

#include <cstddef>

namespace engine {
namespace {

/// As the shaders declare them.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor };

// Records the buffer bound to GL_ARRAY_BUFFER at this moment, so that must be the right one
// beforehand. Types other than float are normalized: a colour byte of 255 reaches the shader as
// 1.0.
void Point(Attribute attribute, int size, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

template <class Vertex>
GLuint MakeArray(GLuint vertexBuffer, GLuint indexBuffer) {
    GLuint array = 0;
    glGenVertexArrays(1, &array);
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The index buffer's binding is part of the vertex array, so it must be made while the array
    // is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    Point(kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Point(kUv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Point(kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    // A vertex type without a `normal` leaves the attribute disabled, and the shader then reads
    // the constant that GlGeometry's constructor sets.
    if constexpr (requires { Vertex::normal; }) Point(kNormal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    return array;
}

// An empty list is fine: sizeof does not evaluate `list[0]`, and the buffer gets zero bytes. The
// storage is replaced as a whole, so nothing of an earlier, longer list remains.
void Fill(GLenum target, GLuint buffer, const auto& list, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(list.size() * sizeof list[0]), list.data(), usage);
}

/// A mesh's corners. Which of its triangles are drawn the frame's indices say, since the builder leaves out those out
/// of sight.
struct GlMesh : GlObject {
    GlMesh(const Mesh& mesh, GLuint frameIndices) {
        glGenBuffers(1, &vertices);
        // The array remembers the buffer's name and not its storage, so it can be set up before
        // the vertices are filled in.
        array = MakeArray<MeshVertex>(vertices, frameIndices);
        Fill(GL_ARRAY_BUFFER, vertices, mesh.Vertices(), GL_STATIC_DRAW);
    }

    ~GlMesh() override {
        // After the context has ended the same numbers may name other objects, so nothing is
        // deleted then.
        if (!Current()) return;
        glDeleteVertexArrays(1, &array);
        glDeleteBuffers(1, &vertices);
    }

    GLuint array = 0;
    GLuint vertices = 0;
};

}  // namespace

GlGeometry::GlGeometry() {
    for (GLuint* buffer : {&solidBuffer, &flatBuffer, &indexBuffer}) glGenBuffers(1, buffer);
    solidArray = MakeArray<MeshVertex>(solidBuffer, indexBuffer);
    flatArray = MakeArray<FlatVertex>(flatBuffer, indexBuffer);
    // This value belongs to the context and not to a vertex array, so setting it once serves every
    // array whose normals are disabled: they point straight up.
    glVertexAttrib3f(kNormal, 0, 1, 0);
}

GlGeometry::~GlGeometry() {
    for (GLuint* array : {&solidArray, &flatArray}) glDeleteVertexArrays(1, array);
    for (GLuint* buffer : {&solidBuffer, &flatBuffer, &indexBuffer}) glDeleteBuffers(1, buffer);
}

void GlGeometry::Upload(const Frame& frame) {
    // Binding the index buffer changes whichever vertex array is bound. Binding one that uses this
    // buffer anyway keeps the Fill below from altering another.
    glBindVertexArray(flatArray);
    Fill(GL_ARRAY_BUFFER, solidBuffer, frame.solidVertices, GL_STREAM_DRAW);
    Fill(GL_ARRAY_BUFFER, flatBuffer, frame.flatVertices, GL_STREAM_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, frame.indices, GL_STREAM_DRAW);
}

// The pass's program and other state must be set already; this only picks the vertices.
void GlGeometry::Draw(const DrawCall& call) const {
    switch (call.state.geometry) {
        case Geometry::Mesh:
            glBindVertexArray(GlObject::Of<GlMesh>(call.mesh->gpu, *call.mesh, indexBuffer).array);
            break;
        case Geometry::Solid: glBindVertexArray(solidArray); break;
        case Geometry::Flat:
        case Geometry::Shadow: glBindVertexArray(flatArray); break;
        case Geometry::Sky:
            // The three vertices come without any array; the vertex shader has to place them by
            // their number.
            glBindVertexArray(0);
            glDrawArrays(GL_TRIANGLES, 0, 3);
            return;
    }
    // With an index buffer bound, the pointer is an offset in bytes: a `firstIndex` of 300 becomes
    // 1200.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(call.firstIndex * sizeof(std::uint32_t)));
}

}  // namespace engine
