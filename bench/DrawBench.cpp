/*
 * Sets the engine's drawing of a sprite scene against the same picture made with direct OpenGL ES
 * calls. DrawWithBareOpenGl makes its textures, program and vertices once and then just binds and
 * draws; DrawWithEngine steps a scene that BuildPicture fills from an SVG sheet. Both take the
 * discs' places from DiscCentres, but the colours are written twice, as packed pixels and as SVG
 * fills, and must be changed together.
 */
#include "engine/draw/Camera.h"
#include "engine/draw/Sheet.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/platform/Window.h"
#include "support/Phone.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <random>

// One picture, drawn in two ways: an opaque backdrop, two translucent layers over all of it and 600 discs.

namespace zelmo {
namespace {

constexpr int DiscCount = 600;
constexpr int DiscSide = 32;
const Vec2 FrameSize(1280, 720);

std::vector<Vec2> DiscCentres()
{
    // The default seed gives the same centres on every call, so the discs of both pictures match.
    std::minstd_rand generator;
    std::uniform_real_distribution<float> fraction;
    std::vector<Vec2> centres(DiscCount);
    // Braces evaluate from left to right, so x takes the first number and y the second.
    for (Vec2& centre : centres)
        centre = Vec2{fraction(generator), fraction(generator)} * FrameSize;
    return centres;
}

GLuint NewTexture(glm::ivec2 size, const std::function<uint32_t(Vec2)>& pixelAt)
{
    std::vector<uint32_t> pixels;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x)
            pixels.push_back(pixelAt((Vec2(x, y) + 0.5F) / Vec2(size)));
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The default filter reads mipmaps, and without them the texture would be incomplete and
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void UsePlainTextureProgram()
{
    // One attribute carries the position in xy and the texture coordinate in zw. The sampler is
    // not set and so reads unit 0, where the textures are bound.
    const std::pair<GLenum, const char*> sources[] = {{GL_VERTEX_SHADER, R"(#version 300 es
            layout(location = 0) in vec4 vertex;
            out vec2 uv;
            void main() { uv = vertex.zw; gl_Position = vec4(vertex.xy, 0.0, 1.0); })"},
                                                      {GL_FRAGMENT_SHADER, R"(#version 300 es
            precision highp float;
            uniform sampler2D picture;
            in vec2 uv;
            out vec4 pixel;
            void main() { pixel = texture(picture, uv); })"}};
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] : sources) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
}

/// One quad over the whole frame, then one for each disc.
void UploadQuads()
{
    std::vector<glm::vec4> vertices;
    const auto addQuad = [&](const Rect& rect) {
        // Each corner's uv also picks the corner of the rectangle. Pixels then become clip
        // coordinates: x = 320 gives 320 / 1280 * 2 - 1 = -0.5.
        for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)})
            vertices.emplace_back(glm::mix(rect.min, rect.max, uv) / FrameSize * 2.0F - 1.0F, uv);
    };
    // Must come first: the draw calls take vertices 0 to 5 for the full frame and the 3600 from 6
    // on for the discs.
    addQuad({Vec2(0), FrameSize});
    for (const Vec2 centre : DiscCentres())
        addQuad(Rect::Around(centre, Vec2(DiscSide)));

    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(glm::vec4), vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
}

void DrawWithBareOpenGl(benchmark::State& state)
{
    constexpr int QuadVertices = 6;
    const Phone phone;
    const auto window = Window::Open(Window::Kind::Offscreen, "Bench");
    if (!window)
        return state.SkipWithError("no OpenGL ES");

    // The lowest byte comes first in memory and is red, so the constants read as alpha, blue,
    // green, red: this one is an opaque #BDE8FF.
    const GLuint backdrop = NewTexture(FrameSize, [](Vec2) { return 0xFFFFE8BD; });
    // The fill #6FBF4A80 with its colour multiplied by its alpha: red is 0x6F * 0x80 / 0xFF =
    // 0x38. The blend function below adds the source as it is and so needs this.
    const GLuint layers[] = {NewTexture(FrameSize, [](Vec2) { return 0x80256038; }),
                             NewTexture(FrameSize, [](Vec2) { return 0x80256038; })};
    const GLuint disc =
        NewTexture(Vec2(DiscSide), [](Vec2 at) { return glm::length(at - 0.5F) < 0.5F ? 0xFFF49D2A : 0; });
    UsePlainTextureProgram();
    UploadQuads();
    glViewport(0, 0, static_cast<int>(FrameSize.x), static_cast<int>(FrameSize.y));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    for ([[maybe_unused]] auto frame : state) {
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, backdrop);
        glDrawArrays(GL_TRIANGLES, 0, QuadVertices);
        glEnable(GL_BLEND);
        for (const GLuint layer : layers) {
            glBindTexture(GL_TEXTURE_2D, layer);
            glDrawArrays(GL_TRIANGLES, 0, QuadVertices);
        }
        glBindTexture(GL_TEXTURE_2D, disc);
        glDrawArrays(GL_TRIANGLES, QuadVertices, DiscCount * QuadVertices);
        window->Present();
        glFinish();
    }
}

void BuildPicture(Scene& scene)
{
    const Sheet sheet = Sheet::Parse("bench", R"(<svg data-units="1">
        <svg id="backdrop" width="1280" height="720"><rect width="1280" height="720" fill="#BDE8FF"/></svg>
        <svg id="far" width="1280" height="720"><rect width="1280" height="720" fill="#6FBF4A80"/></svg>
        <svg id="near" width="1280" height="720"><rect width="1280" height="720" fill="#6FBF4A80"/></svg>
        <svg id="disc" width="32" height="32"><circle cx="16" cy="16" r="16" fill="#2A9DF4"/></svg>
    </svg>)");
    // Half the height in pixels, so one unit is one pixel. Positions count from the middle of the
    // view, which is why the discs shift by half the frame.
    scene.Add("Camera").Add<Camera>().orthographicSize = FrameSize.y / 2;
    for (const char* layer : {"backdrop", "far", "near"})
        scene.Add(layer).Add<SpriteRenderer>(sheet.Find(layer));
    for (const Vec2 centre : DiscCentres())
        scene.Add("Disc").SetPosition({centre - FrameSize / 2.0F, 0}).Add<SpriteRenderer>(sheet.Find("disc"));
}

void DrawWithEngine(benchmark::State& state)
{
    Phone phone(EngineOptions{.scenes = {{"Picture", BuildPicture}}, .display = Display::Offscreen});
    phone.Step();

    for ([[maybe_unused]] auto frame : state) {
        phone.Step();
        glFinish();
    }
}

// Real time, because drawing may go on in other threads or on the GPU, which this thread's CPU
// time leaves out.
BENCHMARK(DrawWithBareOpenGl)->Name("Draw/reference")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DrawWithEngine)->Name("Draw/engine")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace zelmo
