// The PNG encoder's own code, compiled here (its header holds it) rather than taken from the
// system's shared library: the Windows build has none, and both must write the same bytes.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
