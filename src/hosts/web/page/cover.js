// What hides the canvas while there is no game to see: the download's progress, or a notice.

const cover = document.getElementById('cover');
const notice = document.getElementById('notice');

/** An error whose message is meant for the player. */
export class Failure extends Error {}

export function showProgress(fraction) {
  cover.querySelector('progress').value = fraction;
}

export function showNotice(text) {
  notice.textContent = text;
  cover.hidden = false;
}

export function showFailure(error) {
  console.error(error);
  showNotice(error instanceof Failure ? error.message : 'Quarvel has stopped. Please reload the page.');
}

/** As at the start of a load: the icon and an empty progress bar. */
export function showCover() {
  notice.textContent = '';
  showProgress(0);
  cover.hidden = false;
}

export function uncover() {
  cover.hidden = true;
}
