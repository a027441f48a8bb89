/*
 * Sets up an OpenGL ES 2.0 program that draws a textured quad from separate Y, U and V samplers,
 * and tears it down again. The manager's openManager creates a context, compiles both shader
 * stages, links them, looks up the variable locations and fills the vertex and index buffers; each
 * step uses what the one before left in the manager or in GL's current state. The stage objects
 * keep handles and locations and offer the calls that set matrices, formats and textures, which
 * need the manager's context current and its program in use. destoryManager releases it all.
 */
#include "GL_AVShaderManager.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "CMLogMessage.h"
#include "Media/EAGLContext.h"

namespace yrk {

namespace GL_AVShaderManager_detail {

// Two triangles, 0-1-2 and 2-3-0, share the diagonal between corners 0 and 2. The entries are
// bytes, so a draw call using them must pass GL_UNSIGNED_BYTE.
constexpr uint8_t kIndices[6] = {0, 1, 2, 2, 3, 0};

float radians(float angle) { return angle * 3.14159f / 180.0f; }

std::string infoLog(uint32_t object, bool program) {
  GLint length = 0;
  program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // GL counts the terminating zero in the length, so 1 already means an empty log. A three-letter
  // message reports 4, and the resize below cuts the string back to 3.
  if (length <= 1) return {};
  std::string log(static_cast<size_t>(length), '\0');
  program ? glGetProgramInfoLog(object, length, nullptr, log.data()) : glGetShaderInfoLog(object, length, nullptr, log.data());
  log.resize(std::strlen(log.c_str()));
  return log;
}

}  // namespace GL_AVShaderManager_detail

// ---- stages

bool GL_ShaderStage::compile(const fnd::Bundle& bundle, const char* resource, uint32_t kind) {
  namespace d = GL_AVShaderManager_detail;
  log_.clear();
  const auto path = bundle.pathForResource(resource, "glsl");
  std::ifstream in;
  if (path) in.open(*path, std::ios::binary);
  if (!in) {
    log_ = std::string("no shader text ") + resource + ".glsl";
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  const std::string source = text.str();
  // GL calls need a current context. commonOpen clears the current one when it fails, so an
  // opening without a context ends here before any shader is created.
  if (!media::EAGLContext::currentContext()) {
    log_ = "no current GL context";
    return false;
  }
  // The handle is kept even when compiling fails, which lets destoryManager delete the shader
  // later.
  shaderHandle_ = glCreateShader(kind);
  const char* sources[] = {source.c_str()};
  const GLint lengths[] = {static_cast<GLint>(source.size())};
  glShaderSource(shaderHandle_, 1, sources, lengths);
  glCompileShader(shaderHandle_);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shaderHandle_, GL_COMPILE_STATUS, &compiled);
  if (compiled != GL_TRUE) log_ = std::string(resource) + ".glsl: " + d::infoLog(shaderHandle_, false);
  return compiled == GL_TRUE;
}

bool GL_Vertex::compileShader(const fnd::Bundle& bundle) { return compile(bundle, "Shaderv", GL_VERTEX_SHADER); }

bool GL_Fragment::compileShader(const fnd::Bundle& bundle) { return compile(bundle, "Shaderf", GL_FRAGMENT_SHADER); }

// Needs a linked program, since linking assigns the locations. A name that is not active gives -1,
// stored as 0xFFFFFFFF; the rotate methods cast it back to -1, which glUniform calls silently
// ignore.
void GL_Vertex::getUniform(uint32_t program) {
  positionAttributeLocation_ = static_cast<uint32_t>(glGetAttribLocation(program, "position"));
  rotateXMatrixUniform_ = static_cast<uint32_t>(glGetUniformLocation(program, "rotateXMatrix"));
  rotateYMatrixUniform_ = static_cast<uint32_t>(glGetUniformLocation(program, "rotateYMatrix"));
  rotateZMatrixUniform_ = static_cast<uint32_t>(glGetUniformLocation(program, "rotateZMatrix"));
}

// The null pointer means offset 0 in the array buffer bound at this moment, so the vertex buffer
// must be bound first. GL remembers that buffer with the attribute, which is why updateVerBuff can
// refill it without setting the pointer again.
void GL_Vertex::attribPointerPosition() {
  glVertexAttribPointer(positionAttributeLocation_, 3, GL_FLOAT, GL_FALSE, sizeof(GL_VertexRecord), nullptr);
  glEnableVertexAttribArray(positionAttributeLocation_);
}

// Like the other two, the array lists the matrix column by column, as GL expects. Despite the name
// this one turns about the y axis and leaves y alone: at 90 degrees (1, 0, 0) becomes (0, 0, -1).
std::array<float, 16> GL_Vertex::matrixX(float angle) {
  const float c = std::cos(GL_AVShaderManager_detail::radians(angle)), s = std::sin(GL_AVShaderManager_detail::radians(angle));
  return {c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, 0, 0, 0, 1};
}

// Turns about the x axis: at 90 degrees (0, 1, 0) becomes (0, 0, 1).
std::array<float, 16> GL_Vertex::matrixY(float angle) {
  const float c = std::cos(GL_AVShaderManager_detail::radians(angle)), s = std::sin(GL_AVShaderManager_detail::radians(angle));
  return {1, 0, 0, 0, 0, c, s, 0, 0, -s, c, 0, 0, 0, 0, 1};
}

// Turns within the picture plane: at 90 degrees (1, 0, 0) becomes (0, 1, 0).
std::array<float, 16> GL_Vertex::matrixZ(float angle) {
  const float c = std::cos(GL_AVShaderManager_detail::radians(angle)), s = std::sin(GL_AVShaderManager_detail::radians(angle));
  return {c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

// The angle is in degrees and absolute, since the matrix is rebuilt on each call instead of being
// added to the last. The uniform goes to the program in use, which linkProgram selects.
void GL_Vertex::rotateX(float angle) {
  const auto m = matrixX(angle);
  glUniformMatrix4fv(static_cast<GLint>(rotateXMatrixUniform_), 1, GL_FALSE, m.data());
}

void GL_Vertex::rotateY(float angle) {
  const auto m = matrixY(angle);
  glUniformMatrix4fv(static_cast<GLint>(rotateYMatrixUniform_), 1, GL_FALSE, m.data());
}

void GL_Vertex::rotateZ(float angle) {
  const auto m = matrixZ(angle);
  glUniformMatrix4fv(static_cast<GLint>(rotateZMatrixUniform_), 1, GL_FALSE, m.data());
}

GL_Texture::~GL_Texture() { freeTextureUniforms(); }

void GL_Texture::getUniform(uint32_t program) {
  texCoordAttributeLocation_ = static_cast<uint32_t>(glGetAttribLocation(program, "textureCoordinate"));
  // Releases the array of an earlier lookup, so a repeated call does not leak it.
  freeTextureUniforms();
  textureUniforms_ = static_cast<uint32_t*>(std::calloc(3, sizeof(uint32_t)));
  textureUniforms_[0] = static_cast<uint32_t>(glGetUniformLocation(program, "SamplerY"));
  textureUniforms_[1] = static_cast<uint32_t>(glGetUniformLocation(program, "SamplerU"));
  textureUniforms_[2] = static_cast<uint32_t>(glGetUniformLocation(program, "SamplerV"));
  dataFormatUniform_ = static_cast<uint32_t>(glGetUniformLocation(program, "dataFormat"));
}

// Clearing the pointer allows repeated calls: destoryManager frees the array early, and the
// destructor then frees null, which does nothing.
void GL_Texture::freeTextureUniforms() {
  std::free(textureUniforms_);
  textureUniforms_ = nullptr;
}

void GL_Texture::attribPointerTexCoord() {
  glVertexAttribPointer(texCoordAttributeLocation_, 2, GL_FLOAT, GL_FALSE, sizeof(GL_VertexRecord),
                        reinterpret_cast<const void*>(offsetof(GL_VertexRecord, TexCoord)));
  glEnableVertexAttribArray(texCoordAttributeLocation_);
}

void GL_Texture::update(const uint8_t* bytes, uint32_t texture, gfx::Size size, int64_t format) {
  glBindTexture(GL_TEXTURE_2D, texture);
  // ES 2.0 can sample textures whose sides are not powers of two only with edge clamping and
  // without mipmaps. Video planes often have such sizes, and the default settings would make them
  // sample as black.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // A format that matches none of the three leaves glFormat at 0: the texture gets its parameters
  // but no pixels.
  GLenum glFormat = 0;
  int bytesPerTexel = 0;
  if (format == kLuminanceAlpha) glFormat = GL_LUMINANCE_ALPHA, bytesPerTexel = 2;
  if (format == kLuminance) glFormat = GL_LUMINANCE, bytesPerTexel = 1;
  if (format == kRGBA) glFormat = GL_RGBA, bytesPerTexel = 4;
  if (glFormat) {
    // GL assumes that each row starts at a multiple of the alignment. A one-byte plane 6 wide has
    // 6-byte rows and needs alignment 1, because with 4 GL would step 8 bytes per row and skew the
    // picture; at 8 wide, 4 fits.
    const auto width = static_cast<GLsizei>(size.width), height = static_cast<GLsizei>(size.height);
    // Rows are packed without padding.
    glPixelStorei(GL_UNPACK_ALIGNMENT, (width * bytesPerTexel) % 4 == 0 ? 4 : 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(glFormat), width, height, 0, glFormat, GL_UNSIGNED_BYTE, bytes);
  }
  // Leaves the active texture unit empty, so uniformTexTure has to bind the texture again after an
  // update and before drawing.
  glBindTexture(GL_TEXTURE_2D, 0);
}

void GL_Texture::uniformFormat(int64_t format) {
  glUniform1i(static_cast<GLint>(dataFormatUniform_), static_cast<GLint>(format));
}

// The sampler receives the unit number, not the texture's name: index 0 puts the texture on unit 0
// and points SamplerY at it, 1 serves SamplerU and 2 SamplerV. getUniform must have run, or the
// texture is bound without a sampler being set.
void GL_Texture::uniformTexTure(uint32_t texture, int index) {
  glActiveTexture(GL_TEXTURE0 + index);
  glBindTexture(GL_TEXTURE_2D, texture);
  if (textureUniforms_ && index >= 0 && index < 3) glUniform1i(static_cast<GLint>(textureUniforms_[index]), index);
}

// ---- manager

GL_AVShaderManager& GL_AVShaderManager::shareInstance() {
  static auto* manager = new GL_AVShaderManager();  // lives for the whole run
  return *manager;
}

GL_AVShaderManager::~GL_AVShaderManager() = default;

void GL_AVShaderManager::openManager() {
  state_ = kStateOpen;
  log_.clear();
  commonOpen();
  prepareShaders();
  // Linking is tried only after both stages have compiled.
  if (state_ != kStateOpen) {
    CMLOG(CMLogLevelWarn, "live video: the GL opening stopped at state %d: %@", static_cast<int>(state_), log_);
    return;
  }
  // The order matters: locations exist only after the link, and prepareVerBuff uses the attribute
  // locations that getUniform has read.
  linkProgram();
  getUniform();
  prepareVerBuff();
  prepareIdxBuff();
  if (state_ != kStateOpen) CMLOG(CMLogLevelWarn, "live video: the shader program did not link: %@", log_);
}

void GL_AVShaderManager::commonOpen() {
  context_ = media::EAGLContext::create(media::EAGLRenderingAPI::OpenGLES2);
  if (!context_ || !media::EAGLContext::setCurrentContext(context_)) {
    state_ = kStateNoContext;
    log_ = "no GL ES 2.0 context";
    // Nothing of this opening goes into a context left current by someone else.
    media::EAGLContext::setCurrentContext(nullptr);
  }
  // Created even without a context, because prepareShaders uses these objects unconditionally.
  vertexRender_ = std::make_shared<GL_Vertex>();
  textureRender_ = std::make_shared<GL_Texture>();
  fragmentRender_ = std::make_shared<GL_Fragment>();
}

void GL_AVShaderManager::prepareShaders() {
  if (!vertexRender_->compileShader(shaderBundle())) {
    state_ = kStateShaderFailed;
    log_ = vertexRender_->lastLog();
    return;
  }
  if (!fragmentRender_->compileShader(shaderBundle())) {
    state_ = kStateShaderFailed;
    log_ = fragmentRender_->lastLog();
  }
}

void GL_AVShaderManager::linkProgram() {
  programHandle_ = glCreateProgram();
  glAttachShader(programHandle_, vertexRender_->shaderHandle());
  glAttachShader(programHandle_, fragmentRender_->shaderHandle());
  glLinkProgram(programHandle_);
  GLint linked = GL_FALSE;
  glGetProgramiv(programHandle_, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    state_ = kStateLinkFailed;
    log_ = GL_AVShaderManager_detail::infoLog(programHandle_, true);
  }
  // The uniform setters act on the program in use, so it is selected here once for all of them.
  glUseProgram(programHandle_);
}

void GL_AVShaderManager::getUniform() {
  vertexRender_->getUniform(programHandle_);
  textureRender_->getUniform(programHandle_);
}

// The buffer must be bound before the two attribute calls, which tie themselves to it. It is
// marked dynamic because updateVerBuff replaces the quad.
void GL_AVShaderManager::prepareVerBuff() {
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(GL_Quad), kGLDefaultQuad.data(), GL_DYNAMIC_DRAW);
  vertexRender_->attribPointerPosition();
  textureRender_->attribPointerTexCoord();
}

void GL_AVShaderManager::prepareIdxBuff() {
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof GL_AVShaderManager_detail::kIndices, GL_AVShaderManager_detail::kIndices,
               GL_STATIC_DRAW);
}

void GL_AVShaderManager::openVBO() {
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  VBOon_ = true;
}

// With no index buffer bound, glDrawElements treats its last argument as a memory address instead
// of an offset. The attributes still read from the vertex buffer they were set up with.
void GL_AVShaderManager::closeVBO() {
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  VBOon_ = false;
}

void GL_AVShaderManager::updateVerBuff(const GL_Quad& quad) {
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(GL_Quad), quad.data(), GL_DYNAMIC_DRAW);
}

void GL_AVShaderManager::destoryManager() {
  // GL objects exist only in the manager's own context; nothing is deleted elsewhere.
  const bool current = context_ && media::EAGLContext::currentContext() == context_;
  if (current) {
    // GL only marks a program in use, or a shader still attached, for deletion. Deselecting and
    // detaching first lets the deletes below take effect at once.
    glUseProgram(0);
    if (programHandle_) {
      if (vertexRender_) glDetachShader(programHandle_, vertexRender_->shaderHandle());
      if (fragmentRender_) glDetachShader(programHandle_, fragmentRender_->shaderHandle());
    }
    if (vertexRender_ && vertexRender_->shaderHandle()) glDeleteShader(vertexRender_->shaderHandle());
    if (fragmentRender_ && fragmentRender_->shaderHandle()) glDeleteShader(fragmentRender_->shaderHandle());
    if (programHandle_) glDeleteProgram(programHandle_);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
  }
  // Zeroed handles and the dropped context make a second call harmless: it finds nothing to
  // delete.
  programHandle_ = vertexBuffer_ = indexBuffer_ = 0;
  VBOon_ = false;
  // Done explicitly because resetting the pointer below destroys the object only if nobody else
  // shares it.
  if (textureRender_) textureRender_->freeTextureUniforms();
  if (current) media::EAGLContext::setCurrentContext(nullptr);
  context_.reset();
  vertexRender_.reset();
  textureRender_.reset();
  fragmentRender_.reset();
}

}  // namespace yrk
