// The scene and template loader on any text, followed by a few frames: the
// first part of the input is a scene, the part after a line "--" a template
// named "Fuzz" the scene may use (and that may use itself). Damaged data is
// logged and skipped; the game must neither crash nor hang.
#include "engine/runtime.h"
#include "fuzz_check.h"
#include "harnesses.h"
#include "platform/log.h"
#include "platform/static_holders.h"

#include <cstdint>
#include <fstream>
#include <string_view>

namespace aisle::fuzz {

constexpr int kFrames = 3;

int SceneLoad(const uint8_t* data, size_t size) {
    static const std::filesystem::path root = [] {
        const std::filesystem::path r = FreshFolder("scene");
        std::filesystem::create_directories(r / "scenes");
        std::filesystem::create_directories(r / "templates");
        return r;
    }();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const size_t split = text.find("\n--\n");
    std::ofstream(root / "scenes" / "Fuzz.json", std::ios::binary | std::ios::trunc) << text.substr(0, split);
    {
        std::ofstream templ(root / "templates" / "Fuzz.json", std::ios::binary | std::ios::trunc);
        if (split != std::string_view::npos) templ << text.substr(split + 4);
    }
    Runtime& rt = Runtime::Get();
    rt.Reset();
    rt.SetAssetRoots({root, AISLE_ASSETS_DIR});
    ResetStaticHolders();
    if (rt.LoadNow("Fuzz"))
        for (int i = 0; i < kFrames; ++i)
            rt.Frame(1.0f / 60.0f);
    rt.Reset();
    ResetStaticHolders();
    Debug::ClearHistory();
    return 0;
}

} // namespace aisle::fuzz
