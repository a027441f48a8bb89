#pragma once
// The drawing machinery of the live video (GL ES 2.0): one shader manager for the process, with
// the context, the linked program, the vertex and index buffers and one object per stage.
//
// GL_AVShaderManager::openManager builds, in this order (each step a member of its own):
//   commonOpen      a new GL ES 2.0 context made current (state 1 when that fails) and new stages
//   prepareShaders  the vertex stage's "Shaderv.glsl", then the fragment stage's "Shaderf.glsl",
//                   read from the shader bundle (default: the main bundle) and compiled; state 2
//                   when a text is missing or does not compile (the fragment stage is not tried
//                   after a failed vertex stage). Any state but 0 stops the opening here.
//   linkProgram     both attached and linked; state 3 when the link fails; the program is made
//                   current either way and the opening goes on
//   getUniform      "position", "rotateXMatrix", "rotateYMatrix", "rotateZMatrix" (vertex stage);
//                   "textureCoordinate", "SamplerY", "SamplerU", "SamplerV", "dataFormat"
//   prepareVerBuff  the array buffer with the first quad (80 bytes, dynamic), the position and
//                   texture-coordinate attributes pointed into it (stride 20, offsets 0 and 12)
//   prepareIdxBuff  the element buffer with the indices 0, 1, 2, 2, 3, 0 (static)
// Every opening starts again from state 0, so one failed opening does not spoil the next; the
// video view draws nothing while the state is not 0. Compile and link failures also keep the
// driver's log (lastLog) and go to the log at warning level.
//
// destoryManager frees what the opening made (program, shaders, buffers, the sampler table),
// clears the current context when it is the manager's and drops the context and the stages.
// The textures belong to the video view.
//
// Vertex record: x, y, z, s, t as floats (20 bytes); a quad is four records, lower left, lower
// right, upper right, upper left.
//
// Main thread: the context is current on the thread that opened the manager, and every later
// call (uploads, draws, destruction) must come there. Only shareInstance is guarded.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "Foundation/Bundle.h"
#include "Foundation/Object.h"
#include "Graphics/Geometry.h"

namespace media {
class EAGLContext;
}

namespace yrk {

struct GL_Vertex3 {
  float x, y, z;
  bool operator==(const GL_Vertex3&) const = default;
};
struct GL_TexCoord {
  float s, t;
  bool operator==(const GL_TexCoord&) const = default;
};
struct GL_VertexRecord {
  GL_Vertex3 Position;
  GL_TexCoord TexCoord;
  bool operator==(const GL_VertexRecord&) const = default;
};
static_assert(sizeof(GL_VertexRecord) == 20, "vertex records are 20 bytes, packed");
using GL_Quad = std::array<GL_VertexRecord, 4>;

// The quad that fills the view with the whole texture.
constexpr GL_Quad kGLDefaultQuad = {{{{-1, -1, 0}, {0, 0}}, {{1, -1, 0}, {1, 0}}, {{1, 1, 0}, {1, 1}}, {{-1, 1, 0}, {0, 1}}}};

// Reads a shader text of the bundle and compiles it (the two stages differ only in their file and
// kind).
class GL_ShaderStage : public fnd::Object {
  FND_CLASS(GL_ShaderStage)

 public:
  uint32_t shaderHandle() const { return shaderHandle_; }
  // The driver's compile log of a failed compile, or why the text was not read.
  const std::string& lastLog() const { return log_; }

 protected:
  // True only when the text was read and compiled.
  bool compile(const fnd::Bundle& bundle, const char* resource, uint32_t kind);

  uint32_t shaderHandle_ = 0;
  std::string log_;
};

class GL_Vertex : public GL_ShaderStage {
  FND_CLASS(GL_Vertex)

 public:
  bool compileShader(const fnd::Bundle& bundle = fnd::Bundle::main());
  void getUniform(uint32_t program);
  void attribPointerPosition();
  // Angles in degrees (turned into radians as angle x 3.14159 / 180). rotateX turns about the y
  // axis, rotateY about the x axis, rotateZ about the z axis, each into its own uniform.
  void rotateX(float angle);
  void rotateY(float angle);
  void rotateZ(float angle);
  // The 4x4 column-major matrices rotateX, rotateY and rotateZ upload for an angle.
  static std::array<float, 16> matrixX(float angle);
  static std::array<float, 16> matrixY(float angle);
  static std::array<float, 16> matrixZ(float angle);

  uint32_t positionAttributeLocation() const { return positionAttributeLocation_; }
  uint32_t rotateXMatrixUniform() const { return rotateXMatrixUniform_; }
  uint32_t rotateYMatrixUniform() const { return rotateYMatrixUniform_; }
  uint32_t rotateZMatrixUniform() const { return rotateZMatrixUniform_; }

 private:
  uint32_t positionAttributeLocation_ = 0, rotateXMatrixUniform_ = 0, rotateYMatrixUniform_ = 0,
           rotateZMatrixUniform_ = 0;
};

class GL_Fragment : public GL_ShaderStage {
  FND_CLASS(GL_Fragment)

 public:
  bool compileShader(const fnd::Bundle& bundle = fnd::Bundle::main());
};

class GL_Texture : public fnd::Object {
  FND_CLASS(GL_Texture)

 public:
  // Upload formats of update.
  static constexpr int64_t kLuminanceAlpha = 0;
  static constexpr int64_t kLuminance = 1;
  static constexpr int64_t kRGBA = 2;

  ~GL_Texture() override;
  void getUniform(uint32_t program);
  void attribPointerTexCoord();
  // Re-specifies level 0 of `texture` at `size` pixels (truncated) from `bytes` in the upload
  // format, linear filtering, clamped; another format sets the parameters and uploads nothing.
  void update(const uint8_t* bytes, uint32_t texture, gfx::Size size, int64_t format);
  void uniformFormat(int64_t format);
  void uniformTexTure(uint32_t texture, int index);

  uint32_t texCoordAttributeLocation() const { return texCoordAttributeLocation_; }
  uint32_t dataFormatUniform() const { return dataFormatUniform_; }
  // The sampler locations of "SamplerY", "SamplerU", "SamplerV" (null before getUniform).
  const uint32_t* textureUniforms() const { return textureUniforms_; }
  // The manager frees the table (destoryManager).
  void freeTextureUniforms();

 private:
  uint32_t texCoordAttributeLocation_ = 0, dataFormatUniform_ = 0;
  uint32_t* textureUniforms_ = nullptr;
};

class GL_AVShaderManager : public fnd::Object {
  FND_CLASS(GL_AVShaderManager)

 public:
  // Opening results.
  static constexpr uint64_t kStateOpen = 0;
  static constexpr uint64_t kStateNoContext = 1;
  static constexpr uint64_t kStateShaderFailed = 2;
  static constexpr uint64_t kStateLinkFailed = 3;

  static GL_AVShaderManager& shareInstance();
  GL_AVShaderManager() = default;
  ~GL_AVShaderManager() override;

  // Where the shader texts are read from (tests); null: the main bundle.
  void setShaderBundle(std::shared_ptr<fnd::Bundle> bundle) { shaderBundle_ = std::move(bundle); }

  void openManager();
  void destoryManager();
  void commonOpen();
  void prepareShaders();
  void linkProgram();
  void getUniform();
  void prepareVerBuff();
  void prepareIdxBuff();

  void openVBO();
  void closeVBO();
  void updateVerBuff(const GL_Quad& quad);

  bool VBOon() const { return VBOon_; }
  uint32_t programHandle() const { return programHandle_; }
  uint32_t vertexBuffer() const { return vertexBuffer_; }
  uint32_t indexBuffer() const { return indexBuffer_; }
  uint64_t state() const { return state_; }
  const std::shared_ptr<media::EAGLContext>& context() const { return context_; }
  GL_Vertex* vertexRender() const { return vertexRender_.get(); }
  GL_Texture* textureRender() const { return textureRender_.get(); }
  GL_Fragment* fragmentRender() const { return fragmentRender_.get(); }
  // Why the last failed opening failed (the driver's log, or the missing text).
  const std::string& lastLog() const { return log_; }

 private:
  const fnd::Bundle& shaderBundle() const { return shaderBundle_ ? *shaderBundle_ : fnd::Bundle::main(); }

  bool VBOon_ = false;
  uint32_t programHandle_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
  uint64_t state_ = kStateOpen;
  std::shared_ptr<media::EAGLContext> context_;
  std::shared_ptr<GL_Vertex> vertexRender_;
  std::shared_ptr<GL_Texture> textureRender_;
  std::shared_ptr<GL_Fragment> fragmentRender_;
  std::shared_ptr<fnd::Bundle> shaderBundle_;
  std::string log_;
};

}  // namespace yrk
