#pragma once
// A linked OpenGL shader program and its uniforms by name.
#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

namespace engine {

class GLProgram {
public:
    // False with the compiler's words when a stage does not build or the program does not link.
    bool Build(const char* vertex, const char* fragment, std::string& error);
    ~GLProgram();

    GLuint id() const { return _id; }
    GLint Uniform(const char* name);

private:
    GLuint _id = 0;
    std::unordered_map<std::string, GLint> _uniforms;
};

}  // namespace engine
