/*
 * Compiles a vertex and a fragment stage, links them into one program and answers uniform lookups
 * from a cache. Build has to succeed before Uniform is of use, and building, first lookups and
 * destruction all need the OpenGL context to be current.
 */
#include "platform/window/GLProgram.h"

#include <vector>

namespace engine {
namespace {

GLuint Compile(GLenum stage, const char* source, std::string& error) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed char, so the text is terminated even when the driver reports an empty
    // log.
    std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    error = std::string("a shader does not build: ") + log.data();
    glDeleteShader(shader);
    return 0;
}

}  // namespace

bool GLProgram::Build(const char* vertex, const char* fragment, std::string& error) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, error);
    if (!vs) return false;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    _id = glCreateProgram();
    glAttachShader(_id, vs);
    glAttachShader(_id, fs);
    glLinkProgram(_id);
    // Attached shaders are only marked for deletion here; they go when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(_id, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = "a shader program does not link";
        return false;
    }
    return true;
}

GLProgram::~GLProgram() {
    if (_id) glDeleteProgram(_id);
}

GLint GLProgram::Uniform(const char* name) {
    auto found = _uniforms.find(name);
    if (found != _uniforms.end()) return found->second;
    // An unknown or unused name gives -1, which is cached as well; glUniform calls ignore that
    // location.
    GLint location = glGetUniformLocation(_id, name);
    _uniforms.emplace(name, location);
    return location;
}

}  // namespace engine
