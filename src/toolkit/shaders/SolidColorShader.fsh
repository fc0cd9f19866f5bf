// Every texel in one solid colour (red and blue from the uniforms, out of 255; no green) with its own
// alpha, so that two sprites drawn additively leave red and blue together only where both are opaque.
precision mediump float;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform int u_color_red;
uniform int u_color_blue;
void main() {
  float alpha = texture2D(u_texture, v_texCoord).a;
  gl_FragColor = vec4(float(u_color_red) / 255.0, 0.0, float(u_color_blue) / 255.0, alpha);
}
