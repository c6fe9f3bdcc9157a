import { escapeXml } from '../kit/shapes.mjs';
import { languagePath } from './paths.mjs';

const LANGUAGES = ['en', 'zh', 'zw', 'it', 'vn', 'th', 'in'];

// Without the space flag, so that the "% o" of "50% off" is no conversion.
const CONVERSION = /%%|%(?:\d+\$)?[-+#0]*\d*(?:\.\d+)?(?:hh?|ll?|z)?[diuxXfgsc]/g;

/** The conversions of a printf format, in the order of the arguments that they take. */
function conversions(text) {
  const found = (text.match(CONVERSION) ?? []).filter((conversion) => conversion !== '%%');
  return (found.some((conversion) => conversion.includes('$')) ? found.sort() : found).join(' ');
}

function check(key, translations) {
  for (const language of LANGUAGES) {
    const text = translations[language];
    if (typeof text !== 'string' || text === '') throw new Error(`text "${key}" has no "${language}" translation`);
    if (conversions(text) !== conversions(translations.en)) {
      throw new Error(
        `text "${key}" has the conversions [${conversions(text)}] in "${language}" but [${conversions(translations.en)}] in English`,
      );
    }
  }
}

/** The short form treats "|" as a line break and then drops all spaces, so such texts take the long form. */
const entry = (key, text) =>
  /[|\n]/.test(text)
    ? `<LanguageCD><LanguageName>${escapeXml(key)}</LanguageName><LanguageValue>${escapeXml(text)}</LanguageValue></LanguageCD>`
    : `<Language KeyName="${escapeXml(key)}" KeyValue="${escapeXml(text)}"/>`;

/** The seven language files, from text modules given as { source, content }. */
export function languageOutputs(modules) {
  const texts = new Map();
  for (const { source, content } of modules) {
    for (const [key, translations] of Object.entries(content)) {
      if (texts.has(key)) throw new Error(`text "${key}" is in both ${texts.get(key).source} and ${source}`);
      check(key, translations);
      texts.set(key, { source, translations });
    }
  }
  return LANGUAGES.map((language) => {
    const lines = [...texts].map(([key, { translations }]) => `  ${entry(key, translations[language])}\n`);
    return {
      path: languagePath(language),
      content: `<?xml version="1.0" encoding="UTF-8"?>\n<XmlRoot>\n${lines.join('')}</XmlRoot>\n`,
    };
  });
}
