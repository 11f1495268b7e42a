/*
 * Turns sprite files, CPU render textures and strings into OpenGL textures and caches each kind in
 * its own map. A request first looks in its map and uploads only when the entry is new or out of
 * date. EndFrame, called once per frame, advances the counter that ages texts and drops entries no
 * longer needed, so pointers to render textures and texts should not be kept beyond it. All of it
 * needs the OpenGL context to be current, the destructor included.
 */
#include "platform/window/GLTextures.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <stb_image.h>

#include <algorithm>
#include <vector>

#include "platform/ContentFolder.h"
#include "platform/Log.h"

namespace engine {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Texts not drawn for this many frames give their texture back.
constexpr int kTextFrames = 120;

void Release(GLTexture& texture) {
    if (texture.id) glDeleteTextures(1, &texture.id);
    texture.id = 0;
}

}  // namespace

// A failed start sets _fontMissing, which makes Font return null from then on, and leaves
// _fontLibrary false, so the destructor skips TTF_Quit.
GLTextures::GLTextures() : _fontLibrary(TTF_Init() == 0) {
    if (!_fontLibrary) {
        Log::Error(std::string("The font library does not start: ") + TTF_GetError() +
                   "; texts are not drawn");
        _fontMissing = true;
    }
}

GLTextures::~GLTextures() {
    for (auto& [name, texture] : _sprites) Release(texture);
    for (auto& [key, entry] : _renders) Release(entry.gl);
    for (auto& [key, entry] : _texts) Release(entry.gl);
    // Fonts have to be closed before the library that owns them shuts down.
    for (auto& [size, font] : _fonts) TTF_CloseFont(font);
    if (_fontLibrary) TTF_Quit();
}

// Expects tightly packed RGBA bytes with the bottom row first. The new texture stays bound to the
// active unit, so code that remembers its bindings must bind again afterwards.
GLTexture GLTextures::Upload(const unsigned char* rgba, int width, int height) {
    GLTexture texture{0, width, height};
    glGenTextures(1, &texture.id);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // There are no mipmaps, and OpenGL's default minifying filter would need them for the texture
    // to be complete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

const GLTexture* GLTextures::Sprite(const std::string& name) {
    if (name.empty()) return nullptr;
    auto found = _sprites.find(name);
    if (found != _sprites.end()) return found->second.id ? &found->second : nullptr;
    // The entry goes in before the checks: a bad name or unreadable file leaves it at id 0, so
    // later calls return null without touching the disk or logging again. Map elements do not
    // move, so pointers handed out earlier survive new insertions.
    GLTexture& texture = _sprites[name];
    if (!ContentFolder::IsAssetName(name)) {
        Log::Warning("Sprite '" + name + "' is not a plain name; it is drawn flat");
        return nullptr;
    }
    std::string file = (ContentFolder::Root() / "sprites" / (name + ".png")).string();
    int width = 0, height = 0, channels = 0;
    // Pictures are stored top row first; the interface's uv starts at the bottom.
    stbi_set_flip_vertically_on_load(1);
    // The 4 makes the loader expand every picture to RGBA, whatever channels the file has, as
    // Upload expects.
    unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        // Most sprites have no picture yet: say so once, quietly.
        Log::Info("Sprite '" + name + "' has no readable picture; it is drawn flat");
        return nullptr;
    }
    texture = Upload(pixels, width, height);
    stbi_image_free(pixels);
    return &texture;
}

const GLTexture* GLTextures::Render(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture) return nullptr;
    RenderEntry& entry = _renders[texture.get()];
    // The key is a bare address, which a new render texture can get after the old one died.
    // Comparing the weak pointer tells the two apart, so the new one does not inherit the old
    // picture or version.
    if (entry.texture.lock() != texture) {
        Release(entry.gl);
        entry = RenderEntry{texture, -1, {}};
    }
    // Pixels are uploaded only when the version differs from the one last uploaded, so an
    // unchanged texture costs just a lookup.
    if (entry.version != texture->version()) {
        Release(entry.gl);
        entry.gl = Upload(reinterpret_cast<const unsigned char*>(texture->pixels().data()), texture->width(),
                          texture->height());
        entry.version = texture->version();
    }
    return &entry.gl;
}

TTF_Font* GLTextures::Font(int pixelSize) {
    if (_fontMissing) return nullptr;
    auto found = _fonts.find(pixelSize);
    if (found != _fonts.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(kFontFile, pixelSize);
    if (!font) {
        Log::Error(std::string("The font ") + kFontFile + " cannot be opened; texts are not drawn");
        _fontMissing = true;
        return nullptr;
    }
    _fonts.emplace(pixelSize, font);
    return font;
}

const GLTexture* GLTextures::Text(const std::string& text, int pixelSize, int wrapWidth) {
    // Limits come before the key is built, so sizes 300 and 256 share one entry.
    pixelSize = std::clamp(pixelSize, 4, 256);
    wrapWidth = std::max(wrapWidth, 1);
    // The text goes last, so slashes inside it cannot make two keys collide: size 24, width 300
    // and "a/b" give "24/300/a/b".
    std::string key = std::to_string(pixelSize) + "/" + std::to_string(wrapWidth) + "/" + text;
    auto found = _texts.find(key);
    if (found != _texts.end()) {
        found->second.lastFrame = _frame;
        return &found->second.gl;
    }
    TTF_Font* font = Font(pixelSize);
    if (!font) return nullptr;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                           static_cast<Uint32>(wrapWidth));
    if (!rendered) return nullptr;
    // On little-endian machines this format lies in memory as R, G, B, A, the byte order Upload
    // passes to OpenGL.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return nullptr;
    // Flipped so that the first row is the bottom one, as the interface counts.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) *
                                      4);
    for (int y = 0; y < rgba->h; ++y) {
        // Surface rows may be padded, so each is found by pitch and copied alone. With 3 rows, row
        // 0 lands in row 2 and row 2 in row 0.
        const auto* row =
            static_cast<const unsigned char*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::copy(row, row + rgba->w * 4,
                  pixels.begin() + static_cast<std::ptrdiff_t>(rgba->h - 1 - y) * rgba->w * 4);
    }
    TextEntry& entry = _texts[key];
    entry.gl = Upload(pixels.data(), rgba->w, rgba->h);
    entry.lastFrame = _frame;
    SDL_FreeSurface(rgba);
    return &entry.gl;
}

void GLTextures::EndFrame() {
    ++_frame;
    for (auto it = _renders.begin(); it != _renders.end();) {
        // Holding only a weak pointer lets the render texture die with its owners; its OpenGL copy
        // follows here.
        if (it->second.texture.expired()) {
            Release(it->second.gl);
            it = _renders.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = _texts.begin(); it != _texts.end();) {
        // A text last drawn at frame 10 survives while the counter is at most 130 and goes when it
        // reaches 131.
        if (_frame - it->second.lastFrame > kTextFrames) {
            Release(it->second.gl);
            it = _texts.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
