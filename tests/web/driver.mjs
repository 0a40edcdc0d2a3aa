// The headless driver as a web build. A canvas does not tell what it shows, so the tests play the same game
// here beside the browser: it knows where things are, and what the screen should look like.

import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';

/** The content area, which is scaled to fill the screen. */
const content = { width: 768, height: 1024 };

export class Driver {
  #process;
  #answers;
  #screen;

  /** `screen` is in device pixels, `date` a local time such as "2026-03-05T12:00:00". */
  constructor(program, { screen, locale, portal, date, data }) {
    const options = ['--platform', 'html5', '--portal', portal, '--window', `${screen.width}x${screen.height}`,
      '--locale', locale, '--date', date, '--data', data];
    this.#process = spawn(program, options, { stdio: ['pipe', 'pipe', 'ignore'] });
    this.#answers = createInterface(this.#process.stdout)[Symbol.asyncIterator]();
    this.#screen = screen;
  }

  async send(command) {
    this.#process.stdin.write(`${command}\n`);
    const answer = JSON.parse((await this.#answers.next()).value);
    if (answer.error) throw new Error(`${command}: ${answer.error}`);
    return answer;
  }

  /** What is in sight and has all the fields of `query`, from back to front. A picture goes by its name. */
  async findAll({ image, ...fields }) {
    const { objects } = await this.send('stage');
    return objects.filter((object) => !object.clipped && (!image || object.image?.endsWith(`/${image}`)) &&
      Object.entries(fields).every(([field, value]) => object[field] === value));
  }

  /** Where a place on the stage lies on the screen, in fractions of its width and height. */
  onScreen({ x, y }) {
    const { width, height } = this.#screen;
    const scale = Math.max(width / content.width, height / content.height);
    return { x: 0.5 + (x - content.width / 2) * scale / width, y: 0.5 + (y - content.height / 2) * scale / height };
  }

  close() {
    this.#process.stdin.end();
    return new Promise((resolve) => this.#process.on('close', resolve));
  }
}
