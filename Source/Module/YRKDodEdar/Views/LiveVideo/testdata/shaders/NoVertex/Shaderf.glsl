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

void main() {
  if (dataFormat == 2) {
    gl_FragColor = vec4(texture2D(SamplerY, texCoord).rgb, 1.0);
    return;
  }
  float y = texture2D(SamplerY, texCoord).r;
  float u;
  float v;
  if (dataFormat == 0) {
    vec4 chroma = texture2D(SamplerU, texCoord);
    u = chroma.r;
    v = chroma.a;
  } else {
    u = texture2D(SamplerU, texCoord).r;
    v = texture2D(SamplerV, texCoord).r;
  }
  gl_FragColor = vec4(rgbOf(y, u, v), 1.0);
}
