// The stb functions the game calls, compiled into the browser build: on the
// desktop Debian's libstb provides them, the browser has no such library.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
