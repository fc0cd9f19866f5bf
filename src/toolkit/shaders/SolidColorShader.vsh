// The solid-colour pass of the pixel hit test: the sprite vertex layout, positions in world points.
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying mediump vec2 v_texCoord;
void main() {
  gl_Position = u_projection * a_position;
  v_texCoord = a_texCoord;
}
