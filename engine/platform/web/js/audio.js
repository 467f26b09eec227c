// Music through one HTML audio element. Browsers play sound only after the player touched the
// page: the clip asked for waits for the first tap. Clips are served beside the page.
Module.inlayAudio = (function () {
  let element = null;
  let wanted = null;  // {url, loop}
  let unlocked = false;

  function start() {
    if (!unlocked || !wanted) return;
    if (!element) element = new Audio();
    const url = new URL(wanted.url, document.baseURI).href;
    if (element.src !== url) element.src = url;
    element.loop = wanted.loop;
    element.play().catch(() => {});
  }

  return {
    play(file, loop) {
      wanted = {url: file.replace(/^\//, ''), loop: !!loop};
      start();
    },
    stop() {
      wanted = null;
      if (element) element.pause();
    },
    unlock() {
      if (unlocked) return;
      unlocked = true;
      start();
    },
  };
})();
