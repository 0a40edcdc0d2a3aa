// The score of every sound effect, by file name. All are in C major; the sad ones lean to A minor.
//
// An effect has its length in `seconds`, its loudness `level` in dB below full scale, the share of
// `room` in it, and its `parts`. The more often it is heard, the shorter and quieter it is.

import {bell, blast, horn, marimba, slide, swish, wood} from './instruments.mjs';

/** A signal that starts `at` seconds; `pan` runs from -1 (left) to 1 (right). */
const play = (at, signal, gain = 1, pan = 0) => ({at, signal, gain, pan});

/** Notes `step` seconds apart, which travel from `-spread` to `spread` between the speakers. */
function run(at, step, instrument, notes, {ring, gain = 1, spread = 0.3} = {}) {
    return notes.split(' ').map((note, i, all) =>
        play(at + i * step, instrument(note, ring), gain, spread * ((2 * i) / (all.length - 1) - 1)));
}

/** Notes together, slightly rolled as a hand would play them. */
const chord = (at, instrument, notes, options) => run(at, 0.009, instrument, notes, options);

const sparkle = (at, notes, gain, spread = 0.6) => run(at, 0.055, bell, notes, {ring: 0.6, gain, spread});

const taps = {
    tapCell: {seconds: 0.09, level: -31, room: 0.06, parts: [play(0, wood('C6', 0.06))]},
    tapTile: {
        seconds: 0.15, level: -29, room: 0.08,
        parts: [play(0, marimba('E5', 0.17)), play(0, wood('E6', 0.035), 0.35)],
    },
    // Any button.
    tapDrunelBttn: {
        seconds: 0.14, level: -28, room: 0.08,
        parts: [play(0, slide('G4', 'C5', 0.13)), play(0, wood('G5', 0.045), 0.5)],
    },
    // A panel opens, and closes.
    tapBttn1: {
        seconds: 0.28, level: -27, room: 0.1,
        parts: [play(0, wood('C5'), 0.8), play(0.06, marimba('G5', 0.24)), play(0, swish(600, 1500, 0.18), 0.14)],
    },
    closePopup: {
        seconds: 0.26, level: -28, room: 0.1,
        parts: [play(0, wood('G5'), 0.8), play(0.06, marimba('C5', 0.2)), play(0, swish(1300, 500, 0.18), 0.14)],
    },
    switch: {
        seconds: 0.14, level: -30, room: 0.06,
        parts: [play(0, wood('E6', 0.03), 0.7), play(0.045, wood('A5', 0.06))],
    },
};

const moves = {
    // A pair goes: the later notes fall where its two tiles start to shrink.
    tilesCombo: {
        seconds: 0.5, level: -26, room: 0.16,
        parts: [
            play(0, marimba('G5', 0.28), 0.8, -0.15),
            play(0.07, marimba('C6', 0.42), 1, 0.15),
            play(0.07, marimba('C5', 0.3), 0.35),
            play(0.14, bell('G6', 0.45), 0.22),
        ],
    },
    tileRemove: {
        seconds: 0.3, level: -26, room: 0.12,
        parts: [play(0, slide('C5', 'C6', 0.14)), play(0.04, marimba('C6', 0.28), 0.5)],
    },
    // A gentle "uh-uh", in step with the tiles' wobble.
    noMatch: {
        seconds: 0.42, level: -27, room: 0.08,
        parts: [
            play(0, marimba('F4', 0.2)),
            play(0, wood('F4'), 0.4),
            play(0.16, slide('D4', 'B3', 0.3), 0.9),
            play(0.16, wood('D4'), 0.5),
        ],
    },
    // Rows or a panel slide up and settle.
    lineUp: {
        seconds: 0.52, level: -25, room: 0.12,
        parts: [
            ...run(0, 0.04, wood, 'C5 D5 E5 G5 A5', {gain: 0.5}),
            play(0, swish(500, 2000, 0.28), 0.4),
            play(0.24, marimba('C5', 0.3), 0.8),
            play(0.24, wood('C4', 0.1), 0.6),
        ],
    },
};

const items = {
    showHint: {
        seconds: 0.95, level: -24, room: 0.25,
        parts: [
            play(0, bell('D6', 0.6), 0.7, -0.2),
            play(0.11, bell('A6', 1), 0.8, 0.2),
            play(0.11, bell('A5', 1), 0.45),
        ],
    },
    // A swap: two runs cross, and meet when the tiles are brightest.
    magicShine: {
        seconds: 1.1, level: -23, room: 0.3,
        parts: [
            ...run(0, 0.05, bell, 'C5 E5 G5 A5 C6 D6', {ring: 0.4, gain: 0.5, spread: 0.7}),
            ...run(0.025, 0.05, bell, 'C7 A6 G6 E6 D6 C6', {ring: 0.3, gain: 0.25, spread: -0.7}),
            play(0, swish(1500, 4500, 0.45), 0.08),
            ...chord(0.3, bell, 'G5 E6 G6', {ring: 1, gain: 0.45}),
        ],
    },
    bum: {
        seconds: 0.85, level: -17, room: 0.2,
        parts: [
            play(0, blast(1.2)),
            ...run(0.2, 0.07, wood, 'A5 E5 C6 G5', {ring: 0.05, gain: 0.1, spread: 0.6}), // Splinters.
        ],
    },
    itemUnlocked: {
        seconds: 1.1, level: -21, room: 0.22,
        parts: [
            play(0, slide('C5', 'G5'), 0.8, -0.3),
            play(0.08, slide('E5', 'C6'), 0.8, 0.3),
            play(0.18, marimba('C5'), 0.6),
            ...chord(0.18, bell, 'C6 E6', {ring: 1, gain: 0.6}),
            ...sparkle(0.3, 'G6 C7', 0.25),
        ],
    },
};

const wins = {
    // The run lands with the word of praise, 150 ms in.
    winClassic: {
        seconds: 2.4, level: -18, room: 0.25,
        parts: [
            ...run(0, 0.05, marimba, 'G4 C5 E5', {ring: 0.35, gain: 0.7}),
            play(0.15, marimba('G5')),
            ...chord(0.15, horn, 'C4 E4 G4', {ring: 0.32, gain: 0.3}),
            ...run(0.45, 0.15, marimba, 'A5 F5 G5 B5', {ring: 0.4, gain: 0.9}),
            ...chord(0.45, horn, 'C4 F4 A4', {ring: 0.3, gain: 0.3}),
            ...chord(0.75, horn, 'D4 G4 B4', {ring: 0.3, gain: 0.3}),
            ...chord(1.05, marimba, 'C4 E5 C6', {ring: 1.1, gain: 0.6}),
            ...chord(1.05, horn, 'E4 G4 C5', {ring: 1.1, gain: 0.3}),
            play(1.05, bell('C6', 1.6), 0.4),
            ...sparkle(1.2, 'E6 G6 C7 E7', 0.2),
        ],
    },
    // A gem pops up, the others fan out into a ring, and the banner comes after a second.
    winDaily1: {
        seconds: 2.6, level: -19, room: 0.3,
        parts: [
            play(0, slide('G4', 'G5', 0.16), 0.9),
            play(0.03, bell('G5', 0.6), 0.5),
            ...run(0.24, 0.06, bell, 'C5 D5 E5 G5 A5 C6 D6 E6 G6 A6', {ring: 0.55, gain: 0.4, spread: 0.7}),
            ...chord(0.45, horn, 'G3 D4 G4', {ring: 0.6, gain: 0.16}),
            ...chord(1, horn, 'C4 G4 E5', {ring: 1.3, gain: 0.28}),
            ...chord(1, bell, 'C5 G5 E6 C7', {ring: 1.8, gain: 0.4}),
            ...sparkle(1.3, 'G6 E6 C7', 0.14, -0.6),
        ],
    },
    // One chord for each burst of stars: left, right and middle.
    winDaily2: {
        seconds: 2.0, level: -20, room: 0.28,
        parts: [
            ...chord(0, marimba, 'F4 C5 A5', {gain: 0.5}),
            play(0, bell('A6', 0.6), 0.35, -0.6),
            play(0.06, bell('C7', 0.5), 0.18, -0.6),
            ...chord(0.35, marimba, 'G4 D5 B5', {gain: 0.55}),
            play(0.35, bell('B6', 0.6), 0.35, 0.6),
            play(0.41, bell('D7', 0.5), 0.18, 0.6),
            ...chord(0.8, marimba, 'C4 G4 E5 C6', {ring: 1.1, gain: 0.55}),
            play(0.8, bell('C7', 1.4), 0.35),
            ...sparkle(0.88, 'G6 E7 C7 G7', 0.15),
        ],
    },
    // The lock clicks open, with a note for each digit of the code.
    secretCodeUp: {
        seconds: 1.5, level: -20, room: 0.22,
        parts: [
            ...run(0, 0.04, wood, 'A5 E6', {ring: 0.04, gain: 0.6}),
            ...run(0.1, 0.09, marimba, 'C5 E5 G5 C6', {ring: 0.45, gain: 0.8}),
            ...chord(0.5, bell, 'G5 C6 E6', {ring: 1.2, gain: 0.45}),
            ...chord(0.5, horn, 'C4 G4', {ring: 0.7, gain: 0.25}),
        ],
    },
    // 2048 is reached: a note that doubles and doubles again.
    drunelReward: {
        seconds: 2.0, level: -18, room: 0.25,
        parts: [
            ...run(0, 0.085, marimba, 'G4 G4 G5 G5', {ring: 0.3, gain: 0.85}),
            ...run(0.34, 0.085, bell, 'D6 G6', {ring: 0.35, gain: 0.45}),
            ...chord(0.17, horn, 'G3 D4 B4', {ring: 0.38, gain: 0.22}),
            ...chord(0.55, marimba, 'C4 C5 E5 C6', {ring: 1.1, gain: 0.5}),
            ...chord(0.55, horn, 'E4 G4 C5', {ring: 1.1, gain: 0.3}),
            ...sparkle(0.62, 'C6 E6 G6 C7 E7', 0.25),
        ],
    },
};

const losses = {
    // Sinks while the screen dims, and comes to rest as the tiles are thrown.
    gameOver: {
        seconds: 2.5, level: -21, room: 0.25,
        parts: [
            ...run(0, 0.3, marimba, 'E5 D5 C5 B4', {ring: 0.8, gain: 0.9, spread: -0.3}),
            ...chord(0, horn, 'F4 A4', {ring: 0.65, gain: 0.2}),
            ...chord(0.6, horn, 'E4 G4', {ring: 0.65, gain: 0.2}),
            ...chord(1.2, marimba, 'A3 E4 A4', {ring: 1.4, gain: 0.55}),
            ...chord(1.2, horn, 'A3 C4 E4', {ring: 1.1, gain: 0.2}),
        ],
    },
    // The lock stays shut.
    secretCodeDown: {
        seconds: 1.25, level: -22, room: 0.2,
        parts: [
            ...run(0, 0.05, wood, 'E5 A4', {ring: 0.06, gain: 0.6}),
            ...run(0.13, 0.13, marimba, 'E5 C5 B4', {ring: 0.4, gain: 0.8, spread: -0.3}),
            ...chord(0.52, marimba, 'A3 E4 A4', {ring: 0.8, gain: 0.55}),
        ],
    },
    // 2048 is lost: three sighs.
    'negative-sound-effect': {
        seconds: 1.4, level: -22, room: 0.2,
        parts: [
            play(0, slide('D5', 'C5', 0.45), 0.8, 0.2),
            play(0.22, slide('C5', 'B4', 0.45), 0.8),
            play(0.46, slide('B4', 'A4', 1), 0.8, -0.2),
            ...run(0, 0.22, wood, 'D5 C5', {gain: 0.3}),
            ...chord(0.46, marimba, 'A3 E4', {ring: 0.9, gain: 0.4}),
        ],
    },
};

export const effects = {...taps, ...moves, ...items, ...wins, ...losses};
