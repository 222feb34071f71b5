// The encoder takes the picture whole and hands its output over in pieces.
#include "cli/png_file.h"

#include <stb/stb_image_write.h>

namespace {

void Append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
}

}  // namespace

std::optional<std::string> PngBytes(const RgbImage& image) {
    std::string png;
    if (stbi_write_png_to_func(Append, &png, image.width, image.height, 3, image.bytes.data(),
                               image.width * 3) == 0)
        return std::nullopt;
    return png;
}
