// The script side of a game that stands on its own: records in localStorage, and no ads.

/** The first argument of the start-up callback, where it is not the stored record. */
export const Code = Object.freeze({ showSplash: 0, firstVisit: 1, start: 2, ad: 3 });

/** A host may serve many games, which then share one storage. */
export const keyPrefix = 'quarvel.';

export class NonePortal {
  /** Records that the storage did not take. They last until the page is closed. */
  #unsaved = new Map();
  #hasWarned = false;

  init(callBackForPreferences) {
    this.callBackForPreferences = callBackForPreferences;
    queueMicrotask(() => {
      callBackForPreferences(Code.showSplash);
      callBackForPreferences(this.getData('preferences') || Code.firstVisit);
      callBackForPreferences(Code.start);
    });
  }

  /** Never asks for a save: the game saves all its records together, at a change of screen, a win and a hiding. */
  saveGameData() {}

  saveData(key, json) {
    try {
      localStorage.setItem(keyPrefix + key, json);
      this.#unsaved.delete(key);
    } catch (error) {
      this.#unsaved.set(key, json);
      this.#warn(error);
    }
  }

  getData(key) {
    try {
      return this.#unsaved.get(key) ?? localStorage.getItem(keyPrefix + key) ?? '';
    } catch (error) {
      this.#warn(error);
      return '';
    }
  }

  #warn(error) {
    if (this.#hasWarned) return;
    this.#hasWarned = true;
    console.warn(`The browser's storage is refused or full (${error.name}): progress lasts only for this visit.`);
  }
}
