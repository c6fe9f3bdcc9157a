import assert from 'node:assert/strict';
import test from 'node:test';
import { button, label, layout, node, pack, pictures, skin, sprite } from '#kit';
import { planScreens } from '../generator/plan.mjs';

const plan = (...contents) => planScreens(contents.map((content, i) => ({ source: `module${i}`, content })));

function nodesOf({ outputs }) {
  const { Children } = JSON.parse(outputs.find(({ path }) => path.endsWith('/A.json')).content).Content.Content
    .ObjectData;
  return Object.fromEntries(Children.map((child) => [child.Name, child]));
}

test("modules share a layout and a pack, and find each other's pictures", () => {
  const result = plan(
    [
      layout('A.json', [sprite('Framed', 'b.png'), sprite('Loose', 'Image/c.png')]),
      pack('P', { 'a.png': skin.blank() }),
    ],
    [
      layout('A.json', [button('Inline', skin.button(100, 50))], { pack: 'P' }),
      pack('P', { 'b.png': skin.badge() }),
      pictures({ 'Image/c.png': skin.blank() }),
    ],
  );
  const { Framed, Loose, Inline } = nodesOf(result);
  assert.deepEqual([Framed.FileData.Type, Loose.FileData.Type], ['PlistSubImage', 'Normal']);
  assert.notEqual(Inline.NormalFileData.Path, Inline.PressedFileData.Path);
  const list = result.outputs.find(({ path }) => path.endsWith('Pack/P.plist')).content;
  for (const frame of ['a.png', 'b.png', Inline.NormalFileData.Path, Inline.PressedFileData.Path])
    assert.ok(list.includes(`<key>${frame}</key>`), frame);
});

test('mistakes are refused with their place', () => {
  assert.throws(
    () => plan(layout('A.json', [node('N')]), layout('A.json', [node('M', {}, [label('N')])])),
    /module1: node "N".*module0/,
  );
  assert.throws(
    () => plan(pack('P', { 'a.png': skin.blank() }), pack('P', { 'a.png': skin.badge() })),
    /module1: "a.png".*module0/,
  );
  assert.throws(() => plan(layout('A.json', [sprite('S', 'absent.png')])), /no frame or picture "absent.png"/);
  assert.throws(() => plan(layout('A.json', [label('L', { fontsize: 20 })])), /no option "fontsize"/);
  assert.throws(() => plan(pack('P', { 'huge.png': skin.blank(3000, 10) })), /does not fit/);
});

test('a child is placed from the centre of its parent', () => {
  const { Child } = nodesOf(
    plan(layout('A.json', [button('B', skin.blank(200, 60), { at: [500, 300] }, [label('Child', { at: [10, -5] })])])),
  );
  assert.deepEqual(Child.Position, { X: 110, Y: 25 });
});

test('a pinned node keeps its distance from the corner on every screen', () => {
  const { B } = nodesOf(
    plan(layout('A.json', [button('B', skin.blank(60, 40), { pin: 'top-right', at: [-48, -30], scale: 2 })])),
  );
  assert.equal(B.UserData, 'autoLayout');
  for (const [width, height] of [
    [1280, 720],
    [1560, 720],
    [1280, 960],
  ]) {
    const x = (B.Position.X * width) / 1280 + (0.5 - B.AnchorPoint.ScaleX) * B.Size.X * B.Scale.ScaleX;
    const y = (B.Position.Y * height) / 720 + (0.5 - B.AnchorPoint.ScaleY) * B.Size.Y * B.Scale.ScaleY;
    assert.deepEqual([Math.round(width - x), Math.round(height - y)], [48, 30]);
  }
});
