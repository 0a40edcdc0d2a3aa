// The script side of the portal "poki": ads and play signals go to the SDK object that the portal's page
// provides. Records stay in localStorage. Without the object there are no ads, and the game runs all the same.

import { Code, NonePortal } from './none_js.js';

export class PokiPortal extends NonePortal {
  #speaker;
  /** Null until it has started, which the game does not wait for: an ad blocker may keep it from ever doing so. */
  #sdk = null;
  /** Ads take turns. */
  #lastAd = Promise.resolve();
  #openAds = 0;
  #isPlaying = false;
  #isReportedPlaying = false;

  constructor(speaker) {
    super();
    this.#speaker = speaker;
  }

  init(callBackForPreferences) {
    super.init(callBackForPreferences);
    this.#startSdk(globalThis.PokiSDK).catch(warn);
  }

  /** A break that does not resume play comes before a new board, with which play starts. */
  loadInterstitial(callback, resumesPlay) {
    if (!resumesPlay) this.#isPlaying = true;
    this.#takeTurn(async () => {
      await this.#takeBreak({ isRewarded: false, onStart: () => callback(true) });
      callback('finished');
    });
  }

  loadRewardedVideo(callback) {
    this.#takeTurn(async () => {
      callback(true);
      callback((await this.#takeBreak({ isRewarded: true })) ? 'reward' : 'error');
    });
  }

  gameplayStart() {
    this.#isPlaying = true;
    this.#reportPlay();
  }

  gameplayStop() {
    this.#isPlaying = false;
    this.#reportPlay();
  }

  async #startSdk(sdk) {
    if (!sdk) throw new Error('this page does not provide it, so there are no ads');
    await sdk.init().catch(warn);
    this.#sdk = sdk;
    sdk.gameLoadingFinished();
    this.#reportPlay();
  }

  #takeTurn(ad) {
    ++this.#openAds;
    this.#reportPlay();
    this.#lastAd = this.#lastAd.then(ad).catch(warn).finally(() => {
      --this.#openAds;
      this.#reportPlay();
    });
  }

  /** Resolves to whether a reward is due. The portal decides whether there is an ad at all. */
  async #takeBreak({ isRewarded, onStart }) {
    if (!this.#sdk) return false;
    let hasStarted = false;
    const start = () => {
      hasStarted = true;
      this.#reportAd(isRewarded, { hasEnded: false });
      onStart?.();
    };
    try {
      return await (isRewarded ? this.#sdk.rewardedBreak(start) : this.#sdk.commercialBreak(start));
    } catch (error) {
      warn(error);
      return false;
    } finally {
      if (hasStarted) this.#reportAd(isRewarded, { hasEnded: true });
    }
  }

  #reportAd(isRewarded, { hasEnded }) {
    this.#speaker.setSilenced(!hasEnded);
    this.callBackForPreferences(Code.ad, 0, 0, Number(isRewarded), Number(hasEnded));
  }

  // The portal is told of changes only, and there is no play from the request of an ad until its end.
  #reportPlay() {
    const isPlaying = this.#isPlaying && this.#openAds === 0;
    if (!this.#sdk || isPlaying === this.#isReportedPlaying) return;
    this.#isReportedPlaying = isPlaying;
    try {
      if (isPlaying) this.#sdk.gameplayStart();
      else this.#sdk.gameplayStop();
    } catch (error) {
      warn(error); // It must not unwind through the game, which may be the caller.
    }
  }
}

function warn(error) {
  console.warn(`The portal's SDK: ${error?.message ?? error}`);
}
