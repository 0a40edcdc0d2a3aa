// Turns an effect's parts into a finished stereo recording: placed, in a room, faded and levelled.

import {decay, filtered, fromDecibels, noise, sampleRate, swell, toSamples} from './signal.mjs';

/** Leaves room for MP3's overshoot and for two effects that sound together. */
const highestPeak = fromDecibels(-4);
/** MP3 smears an attack a little backwards in time; without this silence, a file would start mid-smear. */
const leadIn = 0.004;

function addInto(target, signal, start, gain) {
    const count = Math.min(signal.length, target.length - start);
    for (let i = 0; i < count; ++i) {
        target[start + i] += gain * signal[i];
    }
}

/** One channel of the parts; `side` is -1 for the left and 1 for the right. */
function placed(parts, seconds, side) {
    const channel = new Float64Array(toSamples(seconds));
    for (const {at, signal, gain, pan} of parts) {
        addInto(channel, signal, toSamples(leadIn + at), gain * Math.sqrt((1 + side * pan) / 2));
    }
    return channel;
}

/** Adds a small, soft room: a thousand echoes at random times, which never ring as regular ones would. */
function inRoom(channel, amount, side) {
    const echoes = 1000;
    const firstEcho = 0.012;
    const reverberation = 0.7;
    const chance = noise(100 + side);
    const muffled = filtered(filtered(channel, 'low', 4000), 'high', 250);
    const result = channel.slice();
    for (let echo = 0; echo < echoes; ++echo) {
        const delay = (reverberation * (echo + Math.abs(chance()))) / echoes;
        const gain = (amount * Math.sign(chance()) * decay(delay, reverberation)) / Math.sqrt(echoes / 14);
        addInto(result, muffled, toSamples(firstEcho + delay), gain);
    }
    return result;
}

function fadedOut(channel) {
    const fadeSamples = 0.3 * channel.length;
    return channel.map((sample, i) => sample * swell((channel.length - 1 - i) / fadeSamples));
}

/** The amplitude of the loudest 150 ms, weighted as the ear hears: less bass, more presence. */
function loudness(channels) {
    const window = toSamples(0.15);
    const power = new Float64Array(channels[0].length);
    for (const channel of channels) {
        const body = filtered(channel, 'high', 120);
        const presence = filtered(channel, 'high', 1500);
        body.forEach((sample, i) => (power[i] += (sample ** 2 + 1.5 * presence[i] ** 2) / channels.length));
    }
    let energy = 0;
    let mostEnergy = 0;
    power.forEach((value, i) => {
        energy += value - (power[i - window] ?? 0);
        mostEnergy = Math.max(mostEnergy, energy);
    });
    return Math.sqrt(mostEnergy / window);
}

/** The effect as interleaved 16-bit stereo. Throws if its level would take it above the highest peak. */
export function mixdown({parts, seconds, room, level}) {
    const channels = [-1, 1].map((side) =>
        fadedOut(filtered(inRoom(placed(parts, seconds, side), room, side), 'high', 35)));
    const gain = fromDecibels(level) / loudness(channels);

    const pcm = Buffer.alloc(4 * channels[0].length);
    channels.forEach((channel, side) => channel.forEach((sample, i) => {
        if (Math.abs(gain * sample) > highestPeak) {
            throw new Error(`too loud at ${(i / sampleRate).toFixed(3)} s; lower its level`);
        }
        pcm.writeInt16LE(Math.round(32767 * gain * sample), 4 * i + 2 * side);
    }));
    return pcm;
}
