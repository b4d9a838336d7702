/*
 * Draws lists of textured, tinted triangles with one WebGL program and one vertex buffer. The
 * constructor compiles the shaders and sets the program, buffer, vertex layout and blending once;
 * Resize and Submit bind none of these again and rely on them staying current. Submit uploads the
 * frame's vertices in one go, then works through the runs in order, so later runs cover earlier
 * ones.
 */
#include "engine/web/gl_painter.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/web/gl_pages.h"

namespace engine {
namespace {

// On a 1080 x 1920 screen the point (0, 0) maps to (-1, 1), (540, 480) to (0, 0.5) and (1080,
// 1920) to (1, -1).
const char* kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_tint;
uniform vec2 u_screen;
varying vec2 v_uv;
varying vec4 v_tint;
void main() {
  // Screen pixels, y down, to clip space.
  gl_Position = vec4(a_position.x / u_screen.x * 2.0 - 1.0, 1.0 - a_position.y / u_screen.y * 2.0, 0.0, 1.0);
  v_uv = a_uv;
  v_tint = a_tint;
})";

const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_tint;
void main() { gl_FragColor = texture2D(u_texture, v_uv) * v_tint; })";

// Answers 0 after logging the driver's message, which the constructor takes as the sign to stop.
GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[512] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    Log::Error(std::string("a shader did not compile: ") + log);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlPainter::GlPainter() : QuadPainter(std::make_unique<GlPages>()) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader);
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
  if (!vs || !fs) return;
  const GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  // Locations take effect at linking, so they are bound before it; the attribute calls below use
  // the same numbers 0, 1 and 2.
  glBindAttribLocation(program, 0, "a_position");
  glBindAttribLocation(program, 1, "a_uv");
  glBindAttribLocation(program, 2, "a_tint");
  glLinkProgram(program);
  // The linked program keeps the shaders alive: deleting them here only marks them, and they go
  // when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    Log::Error("the sprite shader did not link");
    glDeleteProgram(program);
    return;
  }
  program_ = program;
  glUseProgram(program_);
  screenUniform_ = glGetUniformLocation(program_, "u_screen");
  glUniform1i(glGetUniformLocation(program_, "u_texture"), 0);
  glGenBuffers(1, &buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  // Each pointer call records the buffer bound at that moment, so buffer_ has to be bound first.
  // The offsets follow Vertex, and a change to its fields must be matched here.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
  // Normalised: a tint byte of 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
  glEnable(GL_BLEND);
  // The shader leaves colour unmultiplied by alpha, so the blend does it: white at alpha 0.25 over
  // black gives a grey of 0.25.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
}

GlPainter::~GlPainter() {
  if (buffer_) glDeleteBuffers(1, &buffer_);
  if (program_) glDeleteProgram(program_);
}

void GlPainter::Resize(int width, int height) {
  glViewport(0, 0, width, height);
  // Sets the uniform on the program in use, which is why the constructor leaves program_ current.
  glUniform2f(screenUniform_, static_cast<float>(width), static_cast<float>(height));
}

void GlPainter::Submit(const std::vector<Vertex>& vertices, const std::vector<Run>& runs) {
  const std::size_t bytes = vertices.size() * sizeof(Vertex);
  if (bytes > bufferBytes_) {
    // Room for twice as much, so the buffer is rarely made again.
    bufferBytes_ = std::max<std::size_t>(2 * bytes, kVerticesReserved * sizeof(Vertex));
    // Allocates without data; the vertices follow in the call below, which also serves frames that
    // fit the existing buffer.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bufferBytes_), nullptr, GL_DYNAMIC_DRAW);
  }
  if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
  for (const Run& run : runs) {
    if (run.clear) {
      glClearColor(run.color.r, run.color.g, run.color.b, run.color.a);
      glClear(GL_COLOR_BUFFER_BIT);
      continue;
    }
    glBindTexture(GL_TEXTURE_2D, run.texture);
    glDrawArrays(GL_TRIANGLES, run.first, run.count);
  }
}

}  // namespace engine
