// Joins the game to the script side of its portal.

import { NonePortal } from './portals/none_js.js';
import { PokiPortal } from './portals/poki_js.js';

/** A portal that has no script of its own is served by that of "none". */
const scripts = { poki: PokiPortal };

/**
 * The operations of the script, which sees the game's callbacks as plain functions. It may call them at any
 * time but from within an operation.
 */
export function openPortal(key, loop, speaker) {
  const script = new (scripts[key] ?? NonePortal)(speaker);
  // A callback is only lent for the length of the operation, so it is cloned.
  const lasting = (lent) => {
    const callback = lent.clone();
    return (...values) => loop.run(() => callback.call(values));
  };
  const untilAdIsOver = (lent) => {
    const callback = lent.clone();
    return (answer) => {
      if (callback.isDeleted()) return;
      loop.run(() => callback.call([answer]));
      if (typeof answer !== 'boolean') callback.delete();
    };
  };
  return {
    init: (callback) => script.init(lasting(callback)),
    saveGameData: (save) => script.saveGameData(lasting(save)),
    saveData: (name, json) => script.saveData(name, json),
    getData: (name) => script.getData(name),
    loadInterstitial: (callback, resumesPlay) => script.loadInterstitial(untilAdIsOver(callback), resumesPlay),
    loadRewardedVideo: (callback) => script.loadRewardedVideo(untilAdIsOver(callback)),
    gameplayStart: () => script.gameplayStart(),
    gameplayStop: () => script.gameplayStop(),
  };
}
