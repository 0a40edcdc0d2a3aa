// Lets one page of the game play at a time. A page reads the records once and writes them whole, so of two
// pages that played at once, the last to close would undo the progress made in the other.

import { keyPrefix } from './portals/none_js.js';

/**
 * The records lie in the origin's storage, whatever the site's path, and a lock belongs to the origin as
 * well: two sites of one origin share their records, so they take turns too.
 */
const name = `${keyPrefix}records`;

/**
 * How long a page waits for a turn that the page holding it is giving up: a page that has just been closed
 * lets go of its lock a moment later, and a reload of the other page may come first.
 */
const closingTime = 2000;

/**
 * Resolves to whether this page may play; if it may, it holds the lock until it is closed. A browser without
 * locks, or one that refuses them to this page, lets it play all the same.
 */
export function takeTurn() {
  return new Promise((resolve) => {
    if (!navigator.locks) {
      resolve(true);
      return;
    }
    const giveUp = new AbortController();
    const timer = setTimeout(() => giveUp.abort(), closingTime);
    navigator.locks.request(name, { signal: giveUp.signal }, () => {
      clearTimeout(timer);
      resolve(true);
      // A lock is released when its callback's promise settles, and this one never does.
      return new Promise(() => {});
    }).catch((error) => {
      clearTimeout(timer);
      resolve(error?.name !== 'AbortError');
    });
  });
}
