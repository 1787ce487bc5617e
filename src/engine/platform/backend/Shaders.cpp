/*
 * Builds one OpenGL program for each kind of shading, all with the same vertex stage, and selects
 * among them by the enum's value. The constructor links them and looks up their uniforms once; Use
 * makes a program current and fills those in. An OpenGL context must be current throughout, from
 * construction to destruction.
 */
#include "engine/platform/backend/Shaders.h"

#include "engine/platform/Log.h"

#include <GLES3/gl3.h>

namespace zelmo {
namespace {

// The fixed attribute locations let one vertex layout serve every program. Nothing turns y over,
// so y 0 is the framebuffer's first row, which OpenGL counts from the bottom.
constexpr const char* VertexSource = R"(#version 300 es
uniform vec2 pixelSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
out vec2 uv;
out vec4 color;
void main()
{
    uv = vertexUv;
    color = vertexColor;
    gl_Position = vec4(position * pixelSize - 1.0, 0.0, 1.0);
})";

// The version directive must come first in a shader, so this is placed ahead of each fragment
// source.
constexpr const char* FragmentPreamble = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 pixel;
)";

/// In the order of `Shading`.
constexpr std::array FragmentSources = {"void main() { pixel = color; }",
                                        "void main() { pixel = texture(picture, uv); }",
                                        "void main() { pixel = texture(picture, uv) * color; }",
                                        R"(
uniform vec2 levels;
uniform vec4 rimColor;
void main()
{
    const float sharpness = 14.0;
    vec2 inside = clamp((texture(picture, uv).a - levels) * sharpness, 0.0, 1.0);
    pixel = mix(rimColor * color.a, color, inside.y) * inside.x;
})"};

void Attach(GLuint program, GLenum kind, std::initializer_list<const char*> sources)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
    // The result is not looked at here: a shader that fails to compile also makes the link fail,
    // and Link checks that.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // OpenGL only marks an attached shader for deletion, and frees it along with the program.
    glDeleteShader(shader);
}

GLuint Link(const char* fragmentSource)
{
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, {VertexSource});
    Attach(program, GL_FRAGMENT_SHADER, {FragmentPreamble, fragmentSource});
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        Log::Error("The graphics driver refused a shader: {}", reason.data());
    }
    return program;
}

} // namespace

Shaders::Shaders()
{
    for (size_t i = 0; i < programs.size(); ++i) {
        // A uniform that a program does not use gets the location -1, which OpenGL ignores when it
        // is set.
        const GLuint name = Link(FragmentSources[i]);
        programs[i] = {.name = name,
                       .pixelSize = glGetUniformLocation(name, "pixelSize"),
                       .levels = glGetUniformLocation(name, "levels"),
                       .rimColor = glGetUniformLocation(name, "rimColor")};
    }
}

Shaders::~Shaders()
{
    for (const Program& program : programs)
        glDeleteProgram(program.name);
}

void Shaders::Use(Shading shading, Vec2 surfaceSize, const Threshold& threshold) const
{
    const Program& program = programs[static_cast<size_t>(shading)];
    glUseProgram(program.name);
    // On a surface 800 wide, x 200 becomes 200 * 2 / 800 - 1 = -0.5, and the edges 0 and 800
    // become -1 and 1.
    glUniform2f(program.pixelSize, 2 / surfaceSize.x, 2 / surfaceSize.y);
    if (shading == Shading::Threshold) {
        const Color rim = threshold.rimColor;
        // With level 0.5 and rim width 0.2 the two levels are 0.5 and 0.7. A texture alpha of 0.6
        // shows the full rim colour, 0.8 the full vertex colour, and 0.55 the rim at 70%, since
        // the shader multiplies the distance by 14.
        glUniform2f(program.levels, threshold.level, threshold.level + threshold.rimWidth);
        // The rim is premultiplied here; the shader multiplies it by the vertex alpha too, so that
        // it fades with the fill.
        glUniform4f(program.rimColor, rim.r * rim.a, rim.g * rim.a, rim.b * rim.a, rim.a);
    }
}

} // namespace zelmo
