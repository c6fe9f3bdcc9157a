import assert from 'node:assert/strict';
import test from 'node:test';
import { languageOutputs } from '../generator/texts.mjs';

const everywhere = (text, exceptions = {}) => ({
  en: text,
  zh: text,
  zw: text,
  it: text,
  vn: text,
  th: text,
  in: text,
  ...exceptions,
});
const generate = (...contents) => languageOutputs(contents.map((content, i) => ({ source: `module${i}`, content })));

test('faulty texts are refused', () => {
  assert.throws(() => generate({ key: everywhere('a') }, { key: everywhere('b') }), /both module0 and module1/);
  assert.throws(() => generate({ key: everywhere('a', { th: undefined }) }), /no "th"/);
  for (const italian of ['%s %d', '%d', '%lld %s', '%d %s %s']) {
    assert.throws(() => generate({ key: everywhere('%d %s', { it: italian }) }), /conversions/, italian);
  }
});

test('a percent sign in prose is no conversion', () => {
  generate({ key: everywhere('50% discount, 5%% more', { it: 'sconto del 50%' }) });
});

test('texts that the short form would mangle take the long one', () => {
  const [{ content }] = generate({
    plain: everywhere('"A" & <b>'),
    lines: everywhere('one line\ntwo lines'),
    bar: everywhere('a | b'),
  });
  assert.match(content, /KeyName="plain" KeyValue="&quot;A&quot; &amp; &lt;b&gt;"/);
  assert.match(content, /<LanguageValue>one line\ntwo lines</);
  assert.match(content, /<LanguageValue>a \| b</);
});
