// The yardstick for the browser's first frame: a page of the same toolchain and flags that fills
// its canvas once, at the device's pixels, and marks the moment as the game does.
#include <emscripten.h>

// clang-format off
EM_JS(void, FillCanvasOnce, (), {
  const canvas = document.getElementById('canvas');
  canvas.width = Math.round(canvas.clientWidth * devicePixelRatio);
  canvas.height = Math.round(canvas.clientHeight * devicePixelRatio);
  const ctx = canvas.getContext('2d');
  ctx.fillStyle = '#F1E9DC';
  ctx.fillRect(0, 0, canvas.width, canvas.height);
  performance.mark('inlay-first-frame');
});
// clang-format on

int main() {
  FillCanvasOnce();
  return 0;
}
