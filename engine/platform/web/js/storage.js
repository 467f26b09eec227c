// The game's folder /data lives in the browser's IndexedDB: loaded before the game starts, so
// the first frame already shows the saved progress, and written back after every save.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('inlay-storage');
  FS.syncfs(true, function (error) {
    if (error) console.warn('Cannot read the saved progress: ' + error);
    removeRunDependency('inlay-storage');
  });
});

Module.inlayStorage = (function () {
  let writing = false, again = false;
  function sync() {
    if (writing) {
      again = true;  // one more write once this one is done, so the last save is never lost
      return;
    }
    writing = true;
    FS.syncfs(false, function (error) {
      if (error) console.warn('Cannot keep the progress in the browser: ' + error);
      writing = false;
      if (again) {
        again = false;
        sync();
      }
    });
  }
  return {sync};
})();
