// The instruments. Each returns the signal of one note, at a peak of about 1.

import {decay, filter, glide, noise, phasor, render, swell, tau} from './signal.mjs';

/** Overtones fade out towards this frequency, which keeps high notes from turning shrill. */
const brightestHertz = 11000;

/** The frequency of a white key, such as "C5". */
function pitch(note) {
    const semitonesFromA = {C: -9, D: -7, E: -5, F: -4, G: -2, A: 0, B: 2}[note[0]];
    return 440 * 2 ** (Number(note[1]) - 4 + semitonesFromA / 12);
}

/**
 * A struck body as the sum of its modes, each [frequency ratio, strength, share of the ring time].
 * `attack` is how long the mallet touches it, and `knock` how much of the mallet itself is heard.
 */
function struck(note, modes, {ring, attack, knock}) {
    const hertz = pitch(note);
    const hiss = noise(Math.round(hertz));
    const mallet = filter(1.2);
    return render(ring, (t) => {
        let sum = knock * mallet(hiss(), Math.min(2.5 * hertz, 3500)).band * decay(t, 0.03);
        for (const [ratio, strength, share] of modes) {
            const softening = 1 - swell((ratio * hertz) / brightestHertz);
            sum += strength * softening * Math.sin(tau * ratio * hertz * t) * decay(t, ring * share);
        }
        return sum * swell(t / attack);
    });
}

/** A small wood block: its overtones are out of tune and gone at once. */
export function wood(note, ring = 0.07) {
    const modes = [[1, 1, 1], [1.58, 0.35, 0.6], [2.57, 0.3, 0.45], [4.2, 0.14, 0.25]];
    return struck(note, modes, {ring, attack: 0.0012, knock: 1.2});
}

/** A rosewood bar, carved so that its overtones lie at 4 and 10 times the note, over a resonator. */
export function marimba(note, ring = 0.6) {
    const modes = [[1, 1, 1], [2, 0.07, 0.5], [3.99, 0.36, 0.3], [9.9, 0.1, 0.1]];
    return struck(note, modes, {ring, attack: 0.0025, knock: 0.5});
}

/** A small bell. Its fundamental is split in two, and their slow beating makes it shimmer. */
export function bell(note, ring = 1.2) {
    const modes = [[1, 0.75, 1], [1.0025, 0.25, 0.9], [2, 0.16, 0.55], [2.76, 0.17, 0.3], [5.4, 0.08, 0.12]];
    return struck(note, modes, {ring, attack: 0.002, knock: 0.15});
}

/** A mellow horn for the chords under a fanfare: two players, brighter as they play louder. */
export function horn(note, seconds) {
    const hertz = pitch(note);
    const players = [{phase: phasor(), tuning: 0.9985, share: 0.4}, {phase: phasor(), tuning: 1.002, share: 0.2}];
    return render(seconds, (t) => {
        const breath = swell(t / 0.03) * swell((seconds - t) / (0.7 * seconds));
        const vibrato = 1 + 0.003 * swell(t / 0.5) * Math.sin(tau * 5.2 * t);
        let sum = 0;
        for (const {phase, tuning, share} of players) {
            const angle = phase(hertz * tuning * vibrato);
            for (let harmonic = 1; harmonic <= 7; ++harmonic) {
                sum += share * (0.25 + 0.3 * breath) ** (harmonic - 1) * Math.sin(harmonic * angle);
            }
        }
        return sum * breath;
    });
}

/** A round tone that slides from one note to another: a bubble when short, a sigh when long. */
export function slide(fromNote, toNote, ring = 0.1) {
    const phase = phasor();
    return render(ring, (t) => {
        const angle = phase(glide(pitch(fromNote), pitch(toNote), swell(t / (0.3 * ring))));
        const tone = Math.sin(angle) + 0.22 * Math.sin(2 * angle) + 0.07 * Math.sin(3 * angle);
        return tone * swell(t / 0.004) * decay(t, ring);
    });
}

/** Wood sliding over felt. */
export function swish(fromHertz, toHertz, seconds) {
    const hiss = noise(7);
    const resonator = filter(2);
    const muffler = filter();
    return render(seconds, (t) => {
        const hertz = glide(fromHertz, toHertz, t / seconds);
        const air = muffler(resonator(hiss(), hertz).band, 2 * hertz).low;
        return 3 * air * Math.sin((Math.PI * t) / seconds) ** 2;
    });
}

/** A falling thump and a darkening puff, overdriven so that small speakers have overtones to play. */
export function blast(seconds) {
    const phase = phasor();
    const hiss = noise(11);
    const muffler = filter(0.9);
    return render(seconds, (t) => {
        const thump = Math.sin(phase(glide(190, 55, t / 0.16))) * decay(t, 0.7 * seconds);
        const puff = muffler(hiss(), glide(2400, 260, t / 0.3)).low * decay(t, seconds);
        return Math.tanh(1.5 * thump + 7 * puff) * swell(t / 0.004) * decay(t, 2.5 * seconds);
    });
}
