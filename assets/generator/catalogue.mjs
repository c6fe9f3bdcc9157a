import { toSvg } from '../kit/picture.mjs';
import { digest } from './files.mjs';
import { imageName } from './paths.mjs';

/** Every pack frame and loose picture of all modules, so that layouts can refer to them by name. */
export class Catalogue {
  /** Pack name to a map from frame name to { picture, source }. */
  packs = new Map();
  /** Path to { picture, source }. */
  files = new Map();

  addPack(name) {
    if (!this.packs.has(name)) this.packs.set(name, new Map());
    return this.packs.get(name);
  }

  addFrame(pack, name, picture, source) {
    add(this.addPack(pack), name, picture, source);
  }

  addFile(name, picture, source) {
    add(this.files, imageName(name), picture, source);
  }

  /**
   * The { name, pack, picture } behind a layout's image. A name must be known; a picture is
   * stored under a name made from its content, in `pack` when one is given.
   */
  resolve(look, pack) {
    if (typeof look === 'string') return this.#find(look);
    if (look?.body === undefined) throw new Error('expected a picture or the name of one');
    const name = `${pack ?? 'Inline'}/${digest(toSvg(look)).slice(0, 12)}.png`;
    (pack ? this.addPack(pack) : this.files).set(name, { picture: look });
    return { name, pack, picture: look };
  }

  #find(name) {
    const pack = [...this.packs.keys()].find((candidate) => this.packs.get(candidate).has(name));
    const entry = pack ? this.packs.get(pack).get(name) : this.files.get(imageName(name));
    if (!entry) throw new Error(`there is no frame or picture "${name}"`);
    return { name, pack, picture: entry.picture };
  }
}

function add(entries, name, picture, source) {
  if (picture?.body === undefined) throw new Error(`"${name}" is not a picture`);
  if (entries.has(name)) throw new Error(`"${name}" is already defined by ${entries.get(name).source}`);
  entries.set(name, { picture, source });
}
