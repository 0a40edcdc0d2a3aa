// Synthesises every effect and writes it as an MP3 file into the folder given as the argument.

import {execFileSync} from 'node:child_process';
import {join} from 'node:path';

import {effects} from './effects.mjs';
import {mixdown} from './mixdown.mjs';
import {sampleRate} from './signal.mjs';

const rawStereo = ['-r', '-s', String(sampleRate / 1000), '--bitwidth', '16', '--signed', '--little-endian'];
// A variable bit rate also gets the header by which decoders skip the 25 ms that MP3 puts in front.
const quality = ['-m', 'j', '-V', '3', '--resample', String(sampleRate / 1000)];

for (const [name, effect] of Object.entries(effects)) {
    const file = join(process.argv[2], `${name}.mp3`);
    try {
        const input = mixdown(effect);
        execFileSync('lame', ['--quiet', ...rawStereo, ...quality, '-', file], {input, stdio: 'pipe'});
    } catch (error) {
        console.error(`${file}: ${error.message}`);
        process.exitCode = 1;
    }
}
