#include "web/web_saves.h"

#include "core/save_file_calls.h"

#include <cstdio>
#include <emscripten/emscripten.h>

namespace aisle {

namespace {
// One write-back at a time: a save that lands while one runs is written by
// the next (web/pre.js keeps that order).
EM_JS(void, AisleWebWriteBack, (), {
    if (Module.aisleWriteBack) Module.aisleWriteBack();
});

// The write-back starts as soon as a whole file is in place: it runs on
// the page's event loop, so it finishes even if the game stops right after.
int RenameAndWriteBack(const char* from, const char* to) {
    const int result = std::rename(from, to);
    if (result == 0) AisleWebWriteBack();
    return result;
}
} // namespace

void WatchWebSaves() {
    SaveCalls().rename = &RenameAndWriteBack;
}

void FlushWebSaves() {
    AisleWebWriteBack();
}

} // namespace aisle
