// Music through one HTML audio element, effects through short-lived ones. Browsers play sound
// only after the player touched the page: the music asked for waits for the first tap, an
// effect asked for earlier is dropped. Clips are served beside the page.
Module.inlayAudio = (function () {
  let element = null;
  let wanted = null;  // {url, loop}
  let unlocked = false;
  let volume = 1;

  function start() {
    if (!unlocked || !wanted) return;
    if (!element) element = new Audio();
    const url = new URL(wanted.url, document.baseURI).href;
    if (element.src !== url) element.src = url;
    element.loop = wanted.loop;
    element.volume = volume;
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
    volume(v) {
      volume = Math.min(1, Math.max(0, v));
      if (element) element.volume = volume;
    },
    effect(file, v) {
      if (!unlocked) return;
      const sound = new Audio(new URL(file.replace(/^\//, ''), document.baseURI).href);
      sound.volume = Math.min(1, Math.max(0, v));
      sound.play().catch(() => {});
    },
    unlock() {
      if (unlocked) return;
      unlocked = true;
      start();
    },
  };
})();
