#pragma once
// The save folder of the page: a folder of the browser's IndexedDB (IDBFS),
// read in before the game starts (web/pre.js) and written back after every
// save. The save files keep their own rules inside it (a temporary file,
// flushed, renamed over the old one): the folder is written back only once
// a rename has put a whole file in place, so the browser's copy never holds
// half a save.
namespace aisle {

// Watches the save files' renames from now on.
void WatchWebSaves();
// Writes the folder back to the browser when a save finished since the last
// call (once per frame, and when the page is hidden).
void FlushWebSaves(bool force = false);

} // namespace aisle
