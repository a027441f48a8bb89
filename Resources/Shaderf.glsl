// The live video's fragment stage: the colour of one point of the frame by its layout
// ("dataFormat"): 0 luma plane and interleaved chroma (U in the luminance, V in the alpha
// channel), 1 three planes, 2 RGBA. YUV is video range, BT.601.
precision mediump float;
varying vec2 texCoord;
uniform sampler2D SamplerY;
uniform sampler2D SamplerU;
uniform sampler2D SamplerV;
uniform int dataFormat;

vec3 rgbOf(float y, float u, float v) {
  float l = 1.164 * (y - 0.0625);
  return clamp(vec3(l + 1.596 * (v - 0.5),
                    l - 0.392 * (u - 0.5) - 0.813 * (v - 0.5),
                    l + 2.017 * (u - 0.5)), 0.0, 1.0);
}

// Three samples and no branches: the software rasteriser runs every path of a branch.
void main() {
  vec4 first = texture2D(SamplerY, texCoord);
  vec4 second = texture2D(SamplerU, texCoord);
  float third = texture2D(SamplerV, texCoord).r;
  float v = dataFormat == 0 ? second.a : third;
  vec3 colour = dataFormat == 2 ? first.rgb : rgbOf(first.r, second.r, v);
  gl_FragColor = vec4(colour, 1.0);
}
