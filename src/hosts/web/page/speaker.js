// The game's sounds through Web Audio. Browsers allow none before the player has touched the page.

export class Speaker {
  #files;
  /** Decodes without a device, so the sounds are ready before the first touch. */
  #decoder = globalThis.OfflineAudioContext && new OfflineAudioContext(1, 1, 44100);
  /** By handle; handle 0 is no sound. */
  #sounds = [null];
  #context = null;
  #gain = null;
  #isWaking = false;
  #volume = 1;
  #isSilenced = false;

  constructor(files) {
    this.#files = files;
    // A mouse counts as a gesture when it goes down, a finger only when it is lifted.
    const listen = (type, listener) => addEventListener(type, listener, { capture: true });
    listen('pointerdown', (event) => event.pointerType === 'mouse' && this.#unlock());
    listen('pointerup', () => this.#unlock());
    listen('touchend', () => this.#unlock());
  }

  load(name) {
    const bytes = this.#files.get(name);
    if (!bytes) console.log(`Cannot play ${name}: it is not among the site's files`);
    if (!bytes || !this.#decoder) return 0;
    const sound = { buffer: null };
    this.#decoder.decodeAudioData(bytes.slice().buffer).then(
      (buffer) => (sound.buffer = buffer),
      (error) => console.log(`Cannot play ${name}: ${error.message}`));
    return this.#sounds.push(sound) - 1;
  }

  dispose(handle) {
    this.#sounds[handle] = null;
  }

  play(handle) {
    const buffer = this.#sounds[handle]?.buffer;
    // A context that stands still would keep the sounds and play them all at once later.
    if (!buffer || !(this.#isWaking || this.#context?.state === 'running')) return;
    const source = new AudioBufferSourceNode(this.#context, { buffer });
    source.connect(this.#gain);
    source.start();
  }

  setVolume(volume) {
    this.#volume = volume;
    this.#applyVolume();
  }

  /** Leaves the volume as the player has set it. */
  setSilenced(isSilenced) {
    this.#isSilenced = isSilenced;
    this.#applyVolume();
  }

  #applyVolume() {
    if (this.#gain) this.#gain.gain.value = this.#isSilenced ? 0 : this.#volume;
  }

  // Also after the first touch: a phone stops the context for a call.
  #unlock() {
    if (!this.#decoder || this.#context?.state === 'running') return;
    if (!this.#context) {
      this.#context = new AudioContext();
      this.#gain = new GainNode(this.#context);
      this.#gain.connect(this.#context.destination);
      this.#applyVolume();
    }
    this.#isWaking = true;
    this.#context.resume()
      .catch((error) => console.log(`Playing without sound: ${error.message}`))
      .finally(() => (this.#isWaking = false));
  }
}
