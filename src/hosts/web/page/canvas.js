// The canvas: its WebGL context, its size in device pixels, and the pointer on it.

import { Failure } from './cover.js';

const canvas = document.querySelector('canvas');

export function createContext() {
  const context = canvas.getContext('webgl', { alpha: false, depth: false, antialias: false });
  if (!context) throw new Failure('Quarvel needs WebGL, which this browser lacks or has switched off.');
  return context;
}

/**
 * Keeps one pixel of the canvas on each pixel of the screen, and calls `onResize` when that has wiped it.
 * Resolves once the canvas has a size, which in a hidden iframe may take a while.
 */
export function fillPage(onResize) {
  return new Promise((resolve) => {
    const observer = new ResizeObserver(([entry]) => {
      const [width, height] = devicePixels(entry);
      if (width === 0 || height === 0) return;
      if (width !== canvas.width || height !== canvas.height) {
        Object.assign(canvas, { width, height });
        onResize();
      }
      resolve();
    });
    try {
      observer.observe(canvas, { box: 'device-pixel-content-box' });
    } catch {
      observer.observe(canvas);
    }
  });
}

// Only the browser knows how it has rounded, but some do not tell, and an emulated phone tells wrongly.
function devicePixels({ contentRect, devicePixelContentBoxSize }) {
  const estimate = [contentRect.width, contentRect.height].map((side) => Math.round(side * devicePixelRatio));
  const box = devicePixelContentBoxSize?.[0];
  return box && Math.abs(box.inlineSize - estimate[0]) <= 1 ? [box.inlineSize, box.blockSize] : estimate;
}

export function watchContext({ onLost, onRestored }) {
  canvas.addEventListener('webglcontextlost', (event) => {
    event.preventDefault(); // Asks for the context back.
    onLost();
  });
  canvas.addEventListener('webglcontextrestored', onRestored);
}

/** Follows the first finger or the mouse's main button. Places and distances are in the canvas's pixels. */
export function watchPointer({ onTouch, onWheel }) {
  const scale = () => canvas.width / canvas.clientWidth;
  const place = (event) => [event.clientX * scale(), event.clientY * scale()];

  let finger = null;
  canvas.addEventListener('pointerdown', (event) => {
    if (!event.isPrimary || event.button !== 0) return;
    finger = event.pointerId;
    canvas.setPointerCapture(finger);
    onTouch('began', ...place(event));
  });
  const follow = (type, phase) => canvas.addEventListener(type, (event) => {
    if (event.pointerId !== finger) return;
    if (phase !== 'moved') finger = null;
    onTouch(phase, ...place(event));
  });
  follow('pointermove', 'moved');
  follow('pointerup', 'ended');
  follow('pointercancel', 'cancelled');

  canvas.addEventListener('wheel', (event) => {
    if (event.ctrlKey) return; // The browser's zoom.
    event.preventDefault();
    const [pixel, line, page] = [1, 40, canvas.clientHeight];
    onWheel(...place(event), event.deltaY * [pixel, line, page][event.deltaMode] * scale());
  }, { passive: false });

  // Safari zooms on a double tap and offers a magnifier on a long one, whatever touch-action says.
  for (const type of ['touchstart', 'contextmenu'])
    canvas.addEventListener(type, (event) => event.preventDefault(), { passive: false });
}
