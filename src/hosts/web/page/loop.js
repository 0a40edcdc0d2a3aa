// Moves the game on: with every frame while something moves, by a timer while it waits, else not at all.

import { showFailure } from './cover.js';

/** A wait shorter than this many milliseconds ends before the next frame anyway. */
const framePeriod = 17;

export class Loop {
  #game = null;
  /** The moment that the game has been advanced to. */
  #time = 0;
  #frame = 0;
  #timer = 0;
  #hasEnded = false;

  start(game) {
    if (this.#hasEnded) return;
    this.#game = game;
    this.#time = performance.now();
    this.run(() => game.start());
  }

  /**
   * The one way into the game: it is brought up to `now` first, or what `action` starts would be taken to
   * have run all through the sleep. Not for use from within a call of the game's.
   */
  run(action, now = performance.now()) {
    const game = this.#game;
    if (!game) return undefined;
    try {
      game.advance(Math.max(now - this.#time, 0));
      this.#time = Math.max(now, this.#time);
      const result = action(game);
      this.#sleep(game.sleepTime());
      return result;
    } catch (error) {
      // Its memory can no longer be trusted, so it must not get to save over the player's records.
      this.end();
      showFailure(error);
      return undefined;
    }
  }

  /**
   * Lets go of the game for good, started or not, without a word to it: nothing that comes later, be it a
   * touch, a timer, the portal or the page being left, reaches it, so it neither runs nor saves again.
   */
  end() {
    this.#hasEnded = true;
    this.#game = null;
    clearTimeout(this.#timer);
    cancelAnimationFrame(this.#frame);
    this.#frame = 0;
  }

  #sleep(duration) {
    clearTimeout(this.#timer);
    if (duration < framePeriod)
      this.#frame ||= requestAnimationFrame((now) => this.#draw(now));
    else if (duration < Infinity)
      this.#timer = setTimeout(() => this.run(() => {}), duration);
  }

  #draw(now) {
    this.#frame = 0;
    this.run((game) => game.draw(), now);
  }
}
