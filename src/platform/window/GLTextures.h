#pragma once
// The OpenGL textures the interface and materials show: sprites loaded once from
// content/sprites/NAME.png, render textures uploaded again whenever a camera drew into them, and
// texts rendered with DejaVu Sans at their size. Missing pictures and a missing font are logged
// once; what they would have shown is drawn flat (sprites) or not at all (texts).
#include <epoxy/gl.h>

#include <map>
#include <memory>
#include <string>

#include "platform/render/RenderTexture.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct GLTexture {
    GLuint id = 0;
    int width = 0, height = 0;
};

class GLTextures {
public:
    GLTextures();
    ~GLTextures();
    GLTextures(const GLTextures&) = delete;
    GLTextures& operator=(const GLTextures&) = delete;

    // Null for a sprite without a readable picture.
    const GLTexture* Sprite(const std::string& name);
    const GLTexture* Render(const std::shared_ptr<RenderTexture>& texture);
    // White text with its alpha, `wrapWidth` pixels wide at most; null when nothing can be drawn.
    const GLTexture* Text(const std::string& text, int pixelSize, int wrapWidth);
    // Drops texts no frame has drawn for a while.
    void EndFrame();

private:
    struct RenderEntry {
        std::weak_ptr<RenderTexture> texture;
        int version = -1;
        GLTexture gl;
    };
    struct TextEntry {
        GLTexture gl;
        int lastFrame = 0;
    };

    static GLTexture Upload(const unsigned char* rgba, int width, int height);
    TTF_Font* Font(int pixelSize);

    std::map<std::string, GLTexture> _sprites;  // id 0: known missing
    std::map<const RenderTexture*, RenderEntry> _renders;
    std::map<std::string, TextEntry> _texts;
    std::map<int, TTF_Font*> _fonts;
    bool _fontLibrary = false;  // the font library started
    bool _fontMissing = false;
    int _frame = 0;
};

}  // namespace engine
