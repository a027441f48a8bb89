// The live video's vertex stage: the quad's corner turned by the three rotations (the flip about
// the horizontal axis first, then the quarter turns about the view's normal) and its texture
// coordinate passed on.
attribute vec3 position;
attribute vec2 textureCoordinate;
uniform mat4 rotateXMatrix;
uniform mat4 rotateYMatrix;
uniform mat4 rotateZMatrix;
varying vec2 texCoord;

void main() {
  texCoord = textureCoordinate;
  gl_Position = rotateZMatrix * rotateYMatrix * rotateXMatrix * vec4(position, 1.0);
}
