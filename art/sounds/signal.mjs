// Building blocks for mono signals. A signal is a Float64Array of samples; times are seconds.

export const sampleRate = 44100;
export const tau = 2 * Math.PI;

export const toSamples = (seconds) => Math.round(seconds * sampleRate);
export const fromDecibels = (decibels) => 10 ** (decibels / 20);

/** The signal whose value at time t is `valueAt(t)`, asked for in order. */
export function render(seconds, valueAt) {
    return Float64Array.from({length: toSamples(seconds)}, (_, i) => valueAt(i / sampleRate));
}

/** Goes from 0 to 1, without a corner, as x does. */
export function swell(x) {
    return 0.5 - 0.5 * Math.cos(Math.PI * Math.min(Math.max(x, 0), 1));
}

/** Falls by 60 dB in `seconds`. */
export const decay = (t, seconds) => fromDecibels((-60 * t) / seconds);

/** Goes from `from` to `to` in even musical steps as x goes from 0 to 1. */
export const glide = (from, to, x) => from * (to / from) ** Math.min(x, 1);

/** Values between -1 and 1: the same ones for the same seed, so that every bake is alike. */
export function noise(seed) {
    let state = seed;
    return () => {
        state = (Math.imul(state, 1664525) + 1013904223) | 0;
        return state / 2 ** 31;
    };
}

/** A running phase: call it once per sample with that moment's frequency. */
export function phasor() {
    let phase = 0;
    return (hertz) => (phase += (tau * hertz) / sampleRate);
}

/** A state-variable filter: call it once per sample. Its cutoff may move. */
export function filter(resonance = Math.SQRT1_2) {
    let bandState = 0;
    let lowState = 0;
    return (input, hertz) => {
        const g = Math.tan((Math.PI * hertz) / sampleRate);
        const band = (bandState + g * (input - lowState)) / (1 + g * (g + 1 / resonance));
        const low = lowState + g * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        return {low, band: band / resonance, high: input - band / resonance - low};
    };
}

/** `output` is "low", "band" or "high". */
export function filtered(signal, output, hertz) {
    const step = filter();
    return signal.map((sample) => step(sample, hertz)[output]);
}
