// The program that draws a sprite in shades of grey.
import { textFile } from '#kit';

export default [
  textFile(
    'shader/gray.vsh',
    `attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;

void main() {
  gl_Position = u_projection * a_position;
  v_color = a_color;
  v_texCoord = a_texCoord;
}
`,
  ),
  textFile(
    'shader/gray.fsh',
    `precision mediump float;
uniform sampler2D u_texture;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;

void main() {
  vec4 color = v_color * texture2D(u_texture, v_texCoord);
  gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
}
`,
  ),
];
