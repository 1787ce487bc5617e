/*
 * Owns OpenGL textures and framebuffers and moves pixels between them and bitmaps in memory.
 * Uploads send a bitmap's bytes unchanged and leave the channel order to a swizzle, while reading
 * back reorders the channels and turns the rows over on the CPU. Creating, filling or copying to a
 * texture leaves it bound, and a Framebuffer stays bound for reading after its construction and
 * after Read; the copier restores the earlier read framebuffer.
 */
#include "engine/platform/backend/Texture.h"

#include <GLES3/gl3.h>

namespace zelmo {

Texture::Texture(int width, int height, Use use) : width(width), height(height)
{
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // The storage has one level and a fixed size, so uploads and copies can only replace pixels
    // within it.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Clamping keeps linear filtering at one edge from mixing in texels of the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The pixel 0xFF112233 lies in memory as 33 22 11 FF, so its blue is stored as red. Sampling
    // swaps the two back.
    if (use == Use::Bitmaps) {
        // In memory a bitmap's pixel starts with blue.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_BLUE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_RED);
    }
}

Texture::~Texture()
{
    glDeleteTextures(1, &name);
}

void Texture::Upload(const Bitmap& bitmap, int x, int y)
{
    glBindTexture(GL_TEXTURE_2D, name);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

namespace {

/// Reads from a framebuffer while it lives, and then from the one before.
class ReadingFrom {
public:
    explicit ReadingFrom(unsigned framebuffer)
    {
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &before);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    }
    // A copy would restore the earlier framebuffer a second time.
    ReadingFrom(const ReadingFrom&) = delete;
    ReadingFrom& operator=(const ReadingFrom&) = delete;
    ~ReadingFrom() { glBindFramebuffer(GL_READ_FRAMEBUFFER, before); }

private:
    GLint before = 0;
};

} // namespace

TextureCopier::TextureCopier(const Texture& source)
{
    glGenFramebuffers(1, &framebuffer);
    // A generated name becomes a framebuffer only when it is first bound, so this must come before
    // the attachment.
    const ReadingFrom reading(framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, source.Name(), 0);
}

TextureCopier::~TextureCopier()
{
    glDeleteFramebuffers(1, &framebuffer);
}

void TextureCopier::CopyTo(const Texture& target, glm::ivec2 from, glm::ivec2 size, glm::ivec2 to) const
{
    const ReadingFrom reading(framebuffer);
    glBindTexture(GL_TEXTURE_2D, target.Name());
    // The copy takes channels as stored, without the swizzle, so source and target need the same
    // Use for their colours to agree.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, to.x, to.y, from.x, from.y, size.x, size.y);
}

Framebuffer::Framebuffer(int width, int height) : texture(width, height, Texture::Use::Drawing)
{
    glGenFramebuffers(1, &name);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, name);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
}

Framebuffer::~Framebuffer()
{
    glDeleteFramebuffers(1, &name);
}

Bitmap Framebuffer::Read() const
{
    std::vector<uint8_t> bytes(texture.Bytes());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, name);
    // This waits until the drawing into the framebuffer is finished.
    glReadPixels(0, 0, texture.width, texture.height, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());

    Bitmap bitmap(texture.width, texture.height);
    const uint8_t* rgba = bytes.data();
    // OpenGL delivers the bottom row first, while a bitmap starts at the top: with a height of 3,
    // the rows read go to 2, 1 and 0.
    for (int y = bitmap.height - 1; y >= 0; --y) {
        // The bytes 11 22 33 become 0xFF112233. The alpha that was read is dropped, so the bitmap
        // is opaque.
        for (int x = 0; x < bitmap.width; ++x, rgba += 4)
            bitmap.Row(y)[x] = 0xFF000000u | rgba[0] << 16 | rgba[1] << 8 | rgba[2];
    }
    return bitmap;
}

} // namespace zelmo
