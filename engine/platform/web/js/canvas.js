// The canvas renderer's drawing: sprites decoded by the browser from the bundled files (SVG at
// the size drawn), nine-slices, tints, clipping and text in the page's fonts.
Module.inlayCanvas = (function () {
  const canvas = document.getElementById('canvas');
  const ctx = canvas.getContext('2d');
  const kFonts = 'system-ui, "Noto Sans", "Noto Sans CJK SC", sans-serif';
  const kAlign = ['left', 'center', 'right'];
  const kMaxTinted = 256;
  const images = new Map();  // file → {image, ready}
  const tinted = new Map();  // drawing key → canvas holding the tinted sprite
  let clipped = false;
  let decoding = 0;  // pictures asked for and not decoded yet

  function css(r, g, b, a) {
    return 'rgba(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255) + ',' + a + ')';
  }

  function image(file, vector) {
    let entry = images.get(file);
    if (entry) return entry.ready ? entry.image : null;
    entry = {image: new Image(), ready: false};
    images.set(file, entry);
    ++decoding;
    let bytes;
    try {
      bytes = FS.readFile(file);
    } catch (e) {
      --decoding;
      console.warn('Cannot read the picture ' + file);
      return null;
    }
    const url = URL.createObjectURL(new Blob([bytes], {type: vector ? 'image/svg+xml' : 'image/png'}));
    entry.image.onload = () => {
      entry.ready = true;
      --decoding;
      URL.revokeObjectURL(url);
      Module.inlayPage.redraw();  // it was skipped while decoding
    };
    entry.image.onerror = () => {
      --decoding;
      console.warn('Cannot decode the picture ' + file);
    };
    entry.image.src = url;
    return null;
  }

  // Corners keep their source size times `scale` (less where the rect is too small for them);
  // edges and centre stretch.
  function drawSliced(target, img, x, y, w, h, scale, left, bottom, right, top) {
    const iw = img.naturalWidth, ih = img.naturalHeight;
    let l = left * scale, r = right * scale, t = top * scale, b = bottom * scale;
    const fitX = l + r > w ? w / (l + r) : 1, fitY = t + b > h ? h / (t + b) : 1;
    l *= fitX; r *= fitX; t *= fitY; b *= fitY;
    const sx = [0, left, iw - right], sw = [left, iw - left - right, right];
    const sy = [0, top, ih - bottom], sh = [top, ih - top - bottom, bottom];
    const dx = [x, x + l, x + w - r], dw = [l, w - l - r, r];
    const dy = [y, y + t, y + h - b], dh = [t, h - t - b, b];
    for (let row = 0; row < 3; ++row) {
      for (let col = 0; col < 3; ++col) {
        if (sw[col] <= 0 || sh[row] <= 0 || dw[col] <= 0 || dh[row] <= 0) continue;
        target.drawImage(img, sx[col], sy[row], sw[col], sh[row], dx[col], dy[row], dw[col], dh[row]);
      }
    }
  }

  function drawPlain(target, img, x, y, w, h, scale, left, bottom, right, top) {
    if (left || bottom || right || top) drawSliced(target, img, x, y, w, h, scale, left, bottom, right, top);
    else target.drawImage(img, x, y, w, h);
  }

  // The sprite multiplied by the tint, kept for the next frames.
  function tintedSprite(key, img, w, h, scale, left, bottom, right, top, r, g, b) {
    let done = tinted.get(key);
    if (done) return done;
    if (tinted.size >= kMaxTinted) tinted.clear();
    done = document.createElement('canvas');
    done.width = Math.max(1, Math.ceil(w));
    done.height = Math.max(1, Math.ceil(h));
    const c = done.getContext('2d');
    drawPlain(c, img, 0, 0, w, h, scale, left, bottom, right, top);
    c.globalCompositeOperation = 'multiply';
    c.fillStyle = css(r, g, b, 1);
    c.fillRect(0, 0, done.width, done.height);
    c.globalCompositeOperation = 'destination-in';
    drawPlain(c, img, 0, 0, w, h, scale, left, bottom, right, top);
    tinted.set(key, done);
    return done;
  }

  function font(size, bold, language) {
    ctx.font = (bold ? 'bold ' : '') + size + 'px ' + kFonts;
    if ('lang' in ctx) ctx.lang = language || 'inherit';
  }

  return {
    // Whether every picture asked for so far is decoded (or failed), so the frame drawn shows it.
    complete() { return decoding === 0; },
    begin(width, height, r, g, b, a) {
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = 1;
      ctx.globalCompositeOperation = 'source-over';
      ctx.fillStyle = css(r, g, b, a);
      ctx.fillRect(0, 0, width, height);
    },
    clip(on, x, y, w, h) {
      if (clipped) ctx.restore();
      clipped = !!on;
      if (!clipped) return;
      ctx.save();
      ctx.beginPath();
      ctx.rect(x, y, w, h);
      ctx.clip();
    },
    fill(x, y, w, h, r, g, b, a) {
      ctx.globalAlpha = 1;
      ctx.fillStyle = css(r, g, b, a);
      ctx.fillRect(x, y, w, h);
    },
    // Turned clockwise by `turns` quarter turns, the picture fills the rect: a sideways one is
    // drawn at the rect's exchanged size, then turned about the rect's centre.
    sprite(file, vector, x, y, w, h, turns, scale, left, bottom, right, top, r, g, b, a) {
      const img = image(file, vector);
      if (!img || w <= 0 || h <= 0) return;
      const sideways = turns % 2 === 1;
      const pw = sideways ? h : w, ph = sideways ? w : h;
      ctx.save();
      ctx.globalAlpha = a;
      ctx.translate(x + w / 2, y + h / 2);
      if (turns) ctx.rotate(turns * Math.PI / 2);
      if (r >= 1 && g >= 1 && b >= 1) {
        drawPlain(ctx, img, -pw / 2, -ph / 2, pw, ph, scale, left, bottom, right, top);
      } else {
        const key = [file, Math.ceil(pw), Math.ceil(ph), scale, left, bottom, right, top, r, g, b].join('|');
        ctx.drawImage(tintedSprite(key, img, pw, ph, scale, left, bottom, right, top, r, g, b), -pw / 2, -ph / 2);
      }
      ctx.restore();
    },
    measure(text, size, bold, language) {
      font(size, bold, language);
      return ctx.measureText(text).width;
    },
    text(text, x, y, align, size, bold, language, r, g, b, a) {
      font(size, bold, language);
      ctx.textAlign = kAlign[align];
      ctx.textBaseline = 'middle';
      ctx.fillStyle = css(r, g, b, a);
      ctx.fillText(text, x, y);
    },
    end() {
      if (clipped) ctx.restore();
      clipped = false;
    },
  };
})();
