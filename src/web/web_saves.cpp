#include "web/web_saves.h"

#include "core/save_file_calls.h"

#include <cstdio>
#include <emscripten/emscripten.h>

namespace aisle {

namespace {
bool saved = false; // a save file was put in place since the last write-back

int RenameAndMark(const char* from, const char* to) {
    const int result = std::rename(from, to);
    if (result == 0) saved = true;
    return result;
}

// One write-back at a time: a save that lands while one runs is written by
// the next (web/pre.js keeps that order).
EM_JS(void, AisleWebWriteBack, (), {
    if (Module.aisleWriteBack) Module.aisleWriteBack();
});
} // namespace

void WatchWebSaves() {
    SaveCalls().rename = &RenameAndMark;
}

void FlushWebSaves(bool force) {
    if (!saved && !force) return;
    saved = false;
    AisleWebWriteBack();
}

} // namespace aisle
