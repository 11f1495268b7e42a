// Pictures the game reads back on the CPU: read-backs into a Texture2D, blits through registered
// shader passes, global shader values, and paint brushes stamping into a camera's texture that is
// never cleared.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Graphics.h"
#include "platform/render/PaintBrush.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Shader.h"
#include "platform/render/ShaderPasses.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Camera.h"

using namespace engine;

namespace {

constexpr int kPaintLayer = 27;

// A shader of the tests' own: pass 0 halves red, pass 1 sets green from the global "_TestGreen".
const bool kTestShader = ShaderPasses::Register(
    "Test/Passes",
    {[](const RenderTexture& source, RenderTexture& target, const Material&) {
         MapTexels(source, target, [](Color32 c) { return Color32(c.r / 2, c.g, c.b, c.a); });
     },
     [](const RenderTexture& source, RenderTexture& target, const Material&) {
         auto green = static_cast<std::uint8_t>(Shader::GetGlobalFloat(Shader::PropertyToID("_TestGreen")));
         MapTexels(source, target, [green](Color32 c) { return Color32(c.r, green, c.b, c.a); });
     }});

class PaintRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::RegisterBuilder("Main", [](Scene) {});
        SceneManager::LoadScene("Main");
    }

    // A camera 10 units over the origin looking down, half height 5 on a 100-texel square: 10 texels
    // a unit, with world (0, 0, 0) at texel (50, 50).
    Camera* PaintCamera() {
        GameObject* object = GameObject::Create("PaintCamera");
        object->transform()->SetPosition({0, 10, 0});
        object->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
        auto* camera = object->AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5);
        camera->SetClearFlags(CameraClearFlags::Nothing);
        camera->SetCullingMask(1 << kPaintLayer);
        texture = RenderTexture::Create("Paint", 100, 100, false);
        camera->SetTargetTexture(texture);
        return camera;
    }
    static PaintBrush* Brush(Vector3 position, float radius, Color32 value, bool erase = false) {
        GameObject* object = GameObject::Create("Brush");
        object->SetLayer(kPaintLayer);
        object->transform()->SetPosition(position);
        auto* brush = object->AddComponent<PaintBrush>();
        brush->_radius = radius;
        brush->_value = value;
        brush->_erase = erase;
        return brush;
    }
    // Texels of the camera's texture whose green channel is at least `least`.
    int Green(int least = 255) const {
        int count = 0;
        for (Color32 c : texture->pixels()) count += c.g >= least ? 1 : 0;
        return count;
    }
    void Frame() { engine.Tick(1.0f / 60); }

    Engine engine;
    LogCapture log;
    RenderTexturePtr texture;
};

TEST_F(PaintRenderTest, ReadPixelsCopiesTheActiveTargetAsRgbaBytesClippedToBothPictures) {
    auto source = RenderTexture::Create("Source", 4, 4, false);
    source->MutablePixels()[1 * 4 + 2] = Color32(10, 20, 30, 40);  // texel (2, 1)
    auto copy = Texture2D::Create("Copy", 4, 4);
    copy->ReadPixels(Rect(0, 0, 4, 4), 0, 0);
    EXPECT_EQ(log.Count(LogLevel::Error, "no active render texture"), 1);

    RenderTexture::SetActive(source);
    copy->ReadPixels(Rect(0, 0, 4, 4), 0, 0);
    auto bytes = copy->GetRawTextureData();
    ASSERT_EQ(bytes.size(), 64u);
    EXPECT_EQ(bytes[(1 * 4 + 2) * 4 + 0], 10);
    EXPECT_EQ(bytes[(1 * 4 + 2) * 4 + 3], 40);
    EXPECT_EQ(copy->GetPixel(2, 1), Color::FromBytes(10, 20, 30, 40));
    EXPECT_EQ(copy->GetPixel(-1, 0), Color(0, 0, 0, 0));

    // Shifted by one and hanging over the far edges: only the part inside both is written.
    auto shifted = Texture2D::Create("Shifted", 4, 4);
    shifted->ReadPixels(Rect(1, 0, 10, 10), 2, 1);
    EXPECT_EQ(shifted->GetPixel(3, 2), Color::FromBytes(10, 20, 30, 40));
    EXPECT_EQ(Texture2D::Create("Huge", 5000, 1), nullptr);
}

TEST_F(PaintRenderTest, BlitRunsTheShadersRegisteredPassOrCopiesAndRefusesAMissingPass) {
    auto source = RenderTexture::Create("Source", 2, 2, false);
    for (Color32& c : source->MutablePixels()) c = Color32(200, 100, 50, 255);
    auto target = RenderTexture::GetTemporary(2, 2);
    auto material = std::make_shared<Material>("Test/Passes");

    Graphics::Blit(source, target, material, 0);
    EXPECT_EQ(target->GetPixel(1, 1), Color32(100, 100, 50, 255));
    Shader::SetGlobalFloat(Shader::PropertyToID("_TestGreen"), 7);
    Graphics::Blit(source, target, material, 1);
    EXPECT_EQ(target->GetPixel(0, 0), Color32(200, 7, 50, 255));
    Graphics::Blit(target, source);
    EXPECT_EQ(source->GetPixel(0, 1), Color32(200, 7, 50, 255));

    // Into a larger picture: each texel from the one at the same place.
    source->MutablePixels()[3] = Color32(1, 2, 3, 4);  // texel (1, 1)
    auto larger = RenderTexture::Create("Larger", 4, 4, false);
    Graphics::Blit(source, larger);
    EXPECT_EQ(larger->GetPixel(3, 2), Color32(1, 2, 3, 4));
    EXPECT_EQ(larger->GetPixel(1, 1), Color32(200, 7, 50, 255));

    Graphics::Blit(source, target, material, 2);
    Graphics::Blit(source, target, std::make_shared<Material>("Unknown"), 0);
    EXPECT_EQ(log.Count(LogLevel::Error, "has no pass"), 2);
    EXPECT_EQ(target->GetPixel(0, 0), Color32(200, 7, 50, 255));

    // A temporary given back is lent out again for the same size only.
    RenderTexture* lent = target.get();
    RenderTexture::ReleaseTemporary(std::move(target));
    EXPECT_NE(RenderTexture::GetTemporary(4, 4).get(), lent);
    EXPECT_EQ(RenderTexture::GetTemporary(2, 2).get(), lent);
}

TEST_F(PaintRenderTest, GlobalShaderValuesHoldOneKindEachAndStartUnsetWithEveryEngine) {
    int id = Shader::PropertyToID("_TestGlobal");
    Shader::SetGlobalVector(id, {1, 2, 3, 4});
    EXPECT_EQ(Shader::GetGlobalVector(id), Vector4(1, 2, 3, 4));
    EXPECT_EQ(Shader::GetGlobalFloat(id), 0);
    auto picture = std::make_shared<Texture>("Picture", 1, 1);
    Shader::SetGlobalTexture(id, picture);
    EXPECT_EQ(Shader::GetGlobalTexture(id), picture);
    EXPECT_EQ(Shader::GetGlobalVector(id), Vector4());
    {
        Engine other;
        EXPECT_EQ(Shader::GetGlobalTexture(id), nullptr);
    }
}

TEST_F(PaintRenderTest, BrushesStampDiscsThatStayAndAnErasingOneWipesThemAway) {
    PaintCamera();
    PaintBrush* puddle = Brush({0, 0, 0}, 1, Color32(0, 255, 0, 0));
    puddle->_onlyFirstFrame = true;
    // Not on the camera's layer: never drawn.
    Brush({-3, 0, 0}, 1, Color32(0, 255, 0, 0))->gameObject()->SetLayer(0);
    Frame();
    // A disc of radius 10 texels: about pi x 100 of them.
    int disc = Green();
    EXPECT_NEAR(disc, 314, 12);
    EXPECT_EQ(texture->GetPixel(50, 50), Color32(0, 255, 0, 0));
    EXPECT_EQ(texture->GetPixel(20, 50), Color32());
    puddle->transform()->SetPosition({3, 0, 0});
    Frame();
    // Laid once: moving it later paints nothing new, and what it laid stays.
    EXPECT_EQ(Green(), disc);

    PaintBrush* mop = Brush({0.5f, 0, 0}, 0.5f, Color32(255, 255, 255, 255), true);
    auto* handle = GameObject::Create("Mop")->AddComponent<BoxCollider>();
    mop->_activeWith = handle;
    handle->SetEnabled(false);
    Frame();
    EXPECT_EQ(Green(), disc);
    handle->SetEnabled(true);
    Frame();
    int wiped = Green();
    EXPECT_LT(wiped, disc);
    EXPECT_NEAR(disc - wiped, 79, 8);
    // Gone for good: a brush whose collider is destroyed no longer wipes.
    Destroy(handle->gameObject());
    Frame();
    wiped = Green();
    mop->transform()->SetPosition({-0.5f, 0, 0});
    Frame();
    EXPECT_EQ(Green(), wiped);
}

TEST_F(PaintRenderTest, ABrushOnAParticleSystemStampsAtEveryLiveParticle) {
    PaintCamera();
    PaintBrush* stream = Brush({2, 0, 0}, 0.2f, Color32(0, 0, 255, 0));
    auto* system = stream->gameObject()->AddComponent<ParticleSystem>();
    system->SetPlayOnAwake(false);
    system->SetStartSpeed(0);
    system->SetStartSize(0);
    system->Emit(3);
    Frame();
    // Three particles at one place: three blue stamps saturate on one disc, and nothing under the
    // brush's own place besides.
    EXPECT_EQ(texture->GetPixel(70, 50), Color32(0, 0, 255, 0));
    system->Clear();
    texture->MutablePixels().assign(texture->pixels().size(), Color32());
    Frame();
    EXPECT_EQ(texture->GetPixel(70, 50), Color32());
}

}  // namespace
