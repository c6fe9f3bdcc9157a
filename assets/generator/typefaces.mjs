// The typefaces come from the system's packages (see packages.txt).

const inter = (weight) => `/usr/share/fonts/opentype/inter/Inter-${weight}.otf`;

/** The faces that the game draws its text with, by their path below res_texas/. */
export const bundledFaces = {
  'Fonts/Regular.otf': inter('Medium'),
  'Fonts/Bold.otf': inter('Bold'),
  'Fonts/Chinese.ttc': '/usr/share/fonts/truetype/wqy/wqy-microhei.ttc',
  'Fonts/Thai.otf': '/usr/share/fonts/opentype/tlwg/Loma-Bold.otf',
};

/** The faces that an SVG document needs; loading them is a good part of the cost of a small picture. */
export function facesFor(svg) {
  if (!svg.includes('<text')) return [];
  return [
    ...['SemiBold', 'Bold', 'ExtraBold', 'Black'].map(inter),
    ...(/\p{Script=Han}/u.test(svg) ? [bundledFaces['Fonts/Chinese.ttc']] : []),
    ...(/\p{Script=Thai}/u.test(svg) ? [bundledFaces['Fonts/Thai.otf']] : []),
  ];
}
