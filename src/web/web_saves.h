#pragma once
// The save folder of the page: a folder of the browser's IndexedDB (IDBFS),
// read in before the game starts (web/pre.js) and written back after every
// save. The save files keep their own rules inside it (a temporary file,
// flushed, renamed over the old one): the folder is written back when a
// rename has put a whole file in place, so the browser's copy holds whole
// files only.
namespace aisle {

// From now on every save file put in place is written back to the browser.
void WatchWebSaves();
// Writes the folder back now (the page being hidden, which may be its end).
void FlushWebSaves();

} // namespace aisle
