// Music and effects through one audio context, as one device: the music's audio element and
// every effect feed its output, each through a gain of its own. Browsers play sound only after
// the player touched the page, so the context is made at the first touch: the music asked for
// earlier starts then, an effect asked for earlier is dropped. Each effect's file is decoded
// once, at its first play; one that cannot be fetched or decoded stays silent, and is not asked
// for again. Clips are served beside the page.
Module.inlayAudio = (function () {
  const AudioContextType = window.AudioContext || window.webkitAudioContext;
  let context = null;
  let element = null;
  let musicGain = null;
  let wanted = null;  // {url, loop}
  let unlocked = false;
  let volume = 1;
  const clips = new Map();  // url -> a promise of the decoded clip, or of null

  function url(file) { return new URL(file.replace(/^\//, ''), document.baseURI).href; }

  function makeContext() {
    if (!AudioContextType) return;
    try {
      context = new AudioContextType();
    } catch (e) {
      context = null;  // no output the browser can open: silence
    }
  }

  function start() {
    if (!unlocked || !wanted) return;
    if (!element) {
      element = new Audio();
      if (context) {
        musicGain = context.createGain();
        context.createMediaElementSource(element).connect(musicGain);
        musicGain.connect(context.destination);
      }
    }
    if (element.src !== wanted.url) element.src = wanted.url;
    element.loop = wanted.loop;
    setVolume();
    element.play().catch(() => {});
  }

  // Through the gain where there is one: some phones' browsers ignore an element's own volume.
  function setVolume() {
    if (musicGain) musicGain.gain.value = volume;
    else if (element) element.volume = volume;
  }

  function clip(address) {
    if (!clips.has(address)) {
      clips.set(address, fetch(address)
        .then((response) => (response.ok ? response.arrayBuffer() : Promise.reject(new Error(response.statusText))))
        .then((data) => new Promise((resolve, reject) => context.decodeAudioData(data, resolve, reject)))
        .catch(() => null));
    }
    return clips.get(address);
  }

  return {
    play(file, loop) {
      wanted = {url: url(file), loop: !!loop};
      start();
    },
    stop() {
      wanted = null;
      if (element) element.pause();
    },
    volume(v) {
      volume = Math.min(1, Math.max(0, v));
      setVolume();
    },
    effect(file, v) {
      if (!unlocked || !context) return;
      const gainValue = Math.min(1, Math.max(0, v));
      clip(url(file)).then((buffer) => {
        if (!buffer) return;
        const source = context.createBufferSource();
        source.buffer = buffer;
        const gain = context.createGain();
        gain.gain.value = gainValue;
        source.connect(gain).connect(context.destination);
        source.start();
      });
    },
    // Each touch: a phone's browser may have suspended the context while the page was away.
    unlock() {
      if (!unlocked) {
        unlocked = true;
        makeContext();
      }
      if (context && context.state === 'suspended') context.resume().catch(() => {});
      start();
    },
  };
})();
