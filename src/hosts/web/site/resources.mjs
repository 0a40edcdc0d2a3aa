// Which of the game's files go into the site. Everything does, unless a rule here says why the web build
// cannot reach it. Every build checks each rule against the program, and fails when one has gone stale.

import { readFileSync, readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';

const folders = ['assets', 'bitmapFont'];
const looseFiles = ['splashScreen.png'];

/** The linker keeps a text only if some code that can run uses it. */
const programLacks = (text) => ({
  reason: `the program does not hold the text "${text}"`,
  holds: ({ program }) => !program.includes(text),
});

const fontLacksCjk = {
  reason: 'the bitmap font has no Chinese, Japanese or Korean',
  holds: ({ font }) => ![...font.matchAll(/^char id=(\d+)/gm)].some(([, id]) => id >= 0x3040 && id <= 0xd7af),
};

/** The pictures whose names begin with `stem`. */
const unnamedPictures = (stem) => ({ files: new RegExp(`^assets/img/${stem}`), ...programLacks(`img/${stem}`) });

const rules = [
  // The mini games. The table of sounds names the two that only 2048 loads.
  ...['mini', 'tiles2048', 'cell2048', 'backScore2048', 'backDiamond', 'soundSheet', 'code', 'keyNumber', 'spot',
    'submitBttn'].map(unnamedPictures),
  { files: /^assets\/sounds\/(negative-sound-effect|drunelReward)\./, ...programLacks('img/tiles2048') },

  // The developer tools, the test scenes and the earlier play scenes.
  ...['editorSheet', 'puzzle', 'avion'].map(unnamedPictures),

  // Banners in the languages 6 to 8.
  { files: /^assets\/img\/noMoreText_(zh|ja|ko)\./, ...fontLacksCjk },
  { files: /^assets\/img\/(well_done|youDidIt)[678]\./, ...fontLacksCjk },

  { files: /^assets\/database\/levels\.db$/, ...programLacks('SQLite format') },
  // The page has it as a file of its own.
  unnamedPictures('icon.png'),
];

/** The names of the files below `folder`, counted from `root`, in a fixed order. */
export function filesBelow(root, folder) {
  return readdirSync(join(root, folder)).sort().flatMap((entry) => {
    const name = join(folder, entry);
    return statSync(join(root, name)).isDirectory() ? filesBelow(root, name) : [name];
  });
}

/** The names of the files that `program`, the bytes of the WebAssembly, may ask for. */
export function reachableResources(root, program) {
  const names = [...folders.flatMap((folder) => filesBelow(root, folder)), ...looseFiles];
  const font = readFileSync(join(root, 'bitmapFont/Nunito.fnt'), 'utf8');
  for (const { files, reason, holds } of rules) {
    if (!names.some((name) => files.test(name)))
      throw new Error(`resources.mjs leaves out ${files}, but there is no such file.`);
    if (!holds({ program, font }))
      throw new Error(`resources.mjs leaves out ${files} because ${reason}, which is no longer true.`);
  }
  return names.filter((name) => !rules.some(({ files }) => files.test(name)));
}
