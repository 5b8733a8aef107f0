// Runs before the game's main: the save folder comes from the browser's
// IndexedDB first, and the game writes it back after every save
// (Module.aisleWriteBack, called from src/web/web_saves.cpp).
Module.preRun = Module.preRun || [];
Module.preRun.push(function() {
  FS.mkdir("/save");
  FS.mount(IDBFS, {}, "/save");
  addRunDependency("aisle-saves");
  FS.syncfs(true, function(error) {
    if (error) console.error("aisle: cannot read the saves from the browser: " + error);
    removeRunDependency("aisle-saves");
  });
});

// One write-back at a time; a save that lands while one runs is written by
// the next, so the browser ends with the newest files.
(function() {
  var running = false;
  var again = false;
  Module.aisleSavesWritten = 0;
  Module.aisleWriteBack = function() {
    if (running) {
      again = true;
      return;
    }
    running = true;
    FS.syncfs(false, function(error) {
      running = false;
      if (error) console.error("aisle: cannot write the saves to the browser: " + error);
      else Module.aisleSavesWritten++;
      if (again) {
        again = false;
        Module.aisleWriteBack();
      }
    });
  };
})();
