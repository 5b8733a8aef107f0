// A short game driven by any script: each line is parsed as the driver reads
// it and run on the shipped first store, with every span of time cut to a
// few frames so one input stays quick. Whatever the lines say, the game must
// neither crash nor hang.
#include "engine/runtime.h"
#include "fuzz_check.h"
#include "harnesses.h"
#include "headless/backend.h"
#include "headless/command.h"
#include "headless/driver.h"
#include "platform/log.h"
#include "platform/static_holders.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace aisle::fuzz {

constexpr int kMaxLines = 48;
constexpr int kMaxFrames = 20;
constexpr float kMaxSeconds = 0.3f;

int DrivenGame(const uint8_t* data, size_t size) {
    static const std::filesystem::path folder = FreshFolder("driven");
    Runtime::Get().Reset();
    Runtime::Get().SetAssetRoots({AISLE_ASSETS_DIR});
    ResetStaticHolders();
    Debug::ClearHistory();
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        std::filesystem::remove_all(entry.path());
    {
        HeadlessSettings settings;
        settings.dataDir = folder.string();
        settings.seed = 7;
        HeadlessBackend backend(settings);
        Driver driver(backend);
        Check(static_cast<bool>(driver.Load("Level6")), "the first store loads");
        std::string_view rest(reinterpret_cast<const char*>(data), size);
        for (int n = 0; n < kMaxLines && !rest.empty() && !driver.finished(); ++n) {
            const size_t end = rest.find('\n');
            const std::string_view line = rest.substr(0, end);
            rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
            ParsedLine parsed = ParseCommandLine(line);
            if (!parsed.command) continue;
            Command& c = *parsed.command;
            // A screenshot would write a file wherever the input names one.
            if (c.kind == CommandKind::Screenshot) continue;
            c.frames = std::min(c.frames, kMaxFrames);
            c.seconds = std::min(c.seconds, kMaxSeconds);
            driver.Execute(c);
            Debug::ClearHistory();
        }
        backend.Quit();
    }
    Runtime::Get().Reset();
    ResetStaticHolders();
    Debug::ClearHistory();
    return 0;
}

} // namespace aisle::fuzz
