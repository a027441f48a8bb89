// The live video's fragment stage: the colour of one point of the frame by its layout
// ("dataFormat"): 0 and 1 a luma plane and the chroma interleaved (U in the luminance, V in the
// alpha channel; the video view interleaves the two chroma planes of layout 1 as it uploads
// them), 2 RGBA. YUV is video range, BT.601. "SamplerV" stays declared and unused.
precision mediump float;
varying vec2 texCoord;
uniform sampler2D SamplerY;
uniform sampler2D SamplerU;
uniform sampler2D SamplerV;
uniform int dataFormat;

// Columns: what Y, U and V each add to red, green and blue.
const mat3 kYuvToRgb = mat3(1.164, 1.164, 1.164,
                            0.0, -0.392, 2.017,
                            1.596, -0.813, 0.0);
const vec3 kYuvOffset = vec3(0.0625, 0.5, 0.5);

// Two samples and no branches: the software rasteriser runs every path of a branch. No clamp
// either: the colour buffer is unsigned normalised, so the written colour is clamped anyway, and
// the rasteriser's clamp costs as much as the rest of the conversion.
void main() {
  vec4 first = texture2D(SamplerY, texCoord);
  vec4 second = texture2D(SamplerU, texCoord);
  vec3 colour = dataFormat == 2 ? first.rgb : kYuvToRgb * (vec3(first.r, second.r, second.a) - kYuvOffset);
  gl_FragColor = vec4(colour, 1.0);
}
