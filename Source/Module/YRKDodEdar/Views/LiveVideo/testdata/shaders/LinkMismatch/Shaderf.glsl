precision mediump float;
varying vec3 neverWritten;
void main() { gl_FragColor = vec4(neverWritten, 1.0); }
