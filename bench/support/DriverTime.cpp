// Every OpenGL entry point that the client calls, and the one that shows a frame, pass through here on their way to
// the driver, so that a figure can leave the driver's share of a frame out. Defined in the program, they stand in for
// the driver's own, which they then call.

#include "support/DriverTime.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>

#include <ctime>

namespace {

// Off until CountDriverSeconds turns it on, and separate for each thread: driver calls made from
// another thread are not clocked unless that thread has turned it on too.
thread_local bool counting = false;
// A running total that only grows. Switching the counting off or on again does not reset it, so a
// measurement takes the difference between two readings.
thread_local double secondsInside = 0;

// Finds the function that a wrapper in this file stands in for. The lookup itself knows nothing of
// types: the cast is right only because DRIVER_CALL passes the type of the very function that it
// names.
template <class Function>
Function Real(const char* name) {
    // RTLD_NEXT searches only the libraries that come after the one making the call. An ordinary
    // lookup by name could find the wrapper of the same name again, which would then call itself
    // without end.
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Passes a call on to the driver and, while counting is on, adds its processor time to the
// thread's total. One template serves functions with and without a result, since a void expression
// may be returned from a void function: glClear and glCreateShader both go through here. The
// arguments are plain numbers and pointers, so taking them by value costs little.
template <class Function, class... Arguments>
auto Timed(Function function, Arguments... arguments) {
    // With counting off, a call costs one extra test and no reading of the clock, so the wrappers
    // hardly weigh on figures that do not ask for the driver's share.
    if (!counting)
        return function(arguments...);
    // The clock is stopped by a destructor because the driver's call stands in the return
    // statement: there is no later line that could do it, and a void call has no result to keep in
    // a variable meanwhile.
    struct Clocked {
        const double start = ThreadSeconds();
        // Runs once the driver has returned and the result is set. A call entered at 2.000 s and
        // left at 2.003 s adds 0.003.
        ~Clocked() { secondsInside += ThreadSeconds() - start; }
    } clocked;
    // `clocked` has to be constructed before this line and live until after it, so that the two
    // readings enclose the driver's call and nothing else of the wrapper.
    return function(arguments...);
}

} // namespace

double ThreadSeconds() {
    timespec now{};
    // This clock advances only while the thread is running on a processor. A buffer swap that
    // sleeps until the screen is ready therefore adds just the work around the wait, and work that
    // a driver hands to threads of its own does not show up at all.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Joins whole seconds and nanoseconds: 3 s and 250000000 ns give 3.25.
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// To get the program's own share of a frame, read this and ThreadSeconds before and after it on
// the same thread, and subtract the one difference from the other. Time spent in the driver while
// counting was off is missing here and would stay in the program's share.
double DriverSeconds() {
    return secondsInside;
}

// Takes effect from the next driver call of this thread, so call it on the thread that draws. The
// total so far is kept.
void CountDriverSeconds(bool count) {
    counting = count;
}

// NOLINTBEGIN: the driver's own names and signatures.
#define DRIVER_CALL(result, name, parameters, ...) \
    extern "C" result name parameters { \
        static const auto real = Real<decltype(&name)>(#name); \
        return Timed(real __VA_OPT__(, ) __VA_ARGS__); \
    }

// Each entry defines a C function under the driver's name, from the result type, the name, the
// parameter list in brackets and then the arguments to hand on. Functions without parameters end
// after the list, and __VA_OPT__ drops the comma: glFlush becomes Timed(real). The real function
// is looked up once, on the first call and before the clock starts, so the lookup is not charged
// to the driver. A function that the client starts to call needs an entry here, or its time counts
// as the program's own.
DRIVER_CALL(void, SDL_GL_SwapWindow, (SDL_Window * window), window)
DRIVER_CALL(void, glActiveTexture, (GLenum texture), texture)
DRIVER_CALL(void, glAttachShader, (GLuint program, GLuint shader), program, shader)
DRIVER_CALL(void, glBindBuffer, (GLenum target, GLuint buffer), target, buffer)
DRIVER_CALL(void, glBindFramebuffer, (GLenum target, GLuint framebuffer), target, framebuffer)
DRIVER_CALL(void, glBindRenderbuffer, (GLenum target, GLuint renderbuffer), target, renderbuffer)
DRIVER_CALL(void, glBindTexture, (GLenum target, GLuint texture), target, texture)
DRIVER_CALL(void, glBindVertexArray, (GLuint array), array)
DRIVER_CALL(void, glBlendFunc, (GLenum sfactor, GLenum dfactor), sfactor, dfactor)
DRIVER_CALL(void, glBlendFuncSeparate, (GLenum sfactorRGB, GLenum dfactorRGB, GLenum sfactorAlpha, GLenum dfactorAlpha),
            sfactorRGB, dfactorRGB, sfactorAlpha, dfactorAlpha)
DRIVER_CALL(void, glBufferData, (GLenum target, GLsizeiptr size, const void* data, GLenum usage), target, size, data,
            usage)
DRIVER_CALL(void, glClear, (GLbitfield mask), mask)
DRIVER_CALL(void, glClearColor, (GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha), red, green, blue, alpha)
DRIVER_CALL(void, glCompileShader, (GLuint shader), shader)
DRIVER_CALL(void, glCopyTexSubImage2D,
            (GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint x, GLint y, GLsizei width, GLsizei height),
            target, level, xoffset, yoffset, x, y, width, height)
DRIVER_CALL(GLuint, glCreateProgram, (void))
DRIVER_CALL(GLuint, glCreateShader, (GLenum type), type)
DRIVER_CALL(void, glDeleteBuffers, (GLsizei n, const GLuint* buffers), n, buffers)
DRIVER_CALL(void, glDeleteFramebuffers, (GLsizei n, const GLuint* framebuffers), n, framebuffers)
DRIVER_CALL(void, glDeleteProgram, (GLuint program), program)
DRIVER_CALL(void, glDeleteRenderbuffers, (GLsizei n, const GLuint* renderbuffers), n, renderbuffers)
DRIVER_CALL(void, glDeleteShader, (GLuint shader), shader)
DRIVER_CALL(void, glDeleteTextures, (GLsizei n, const GLuint* textures), n, textures)
DRIVER_CALL(void, glDeleteVertexArrays, (GLsizei n, const GLuint* arrays), n, arrays)
DRIVER_CALL(void, glDepthFunc, (GLenum func), func)
DRIVER_CALL(void, glDepthMask, (GLboolean flag), flag)
DRIVER_CALL(void, glDisable, (GLenum cap), cap)
DRIVER_CALL(void, glDrawElementsInstanced,
            (GLenum mode, GLsizei count, GLenum type, const void* indices, GLsizei instancecount), mode, count, type,
            indices, instancecount)
DRIVER_CALL(void, glEnable, (GLenum cap), cap)
DRIVER_CALL(void, glEnableVertexAttribArray, (GLuint index), index)
DRIVER_CALL(void, glFlush, (void))
DRIVER_CALL(void, glFramebufferRenderbuffer,
            (GLenum target, GLenum attachment, GLenum renderbuffertarget, GLuint renderbuffer), target, attachment,
            renderbuffertarget, renderbuffer)
DRIVER_CALL(void, glFramebufferTexture2D,
            (GLenum target, GLenum attachment, GLenum textarget, GLuint texture, GLint level), target, attachment,
            textarget, texture, level)
DRIVER_CALL(void, glFrontFace, (GLenum mode), mode)
DRIVER_CALL(void, glGenBuffers, (GLsizei n, GLuint* buffers), n, buffers)
DRIVER_CALL(void, glGenFramebuffers, (GLsizei n, GLuint* framebuffers), n, framebuffers)
DRIVER_CALL(void, glGenRenderbuffers, (GLsizei n, GLuint* renderbuffers), n, renderbuffers)
DRIVER_CALL(void, glGenTextures, (GLsizei n, GLuint* textures), n, textures)
DRIVER_CALL(void, glGenVertexArrays, (GLsizei n, GLuint* arrays), n, arrays)
DRIVER_CALL(void, glGetIntegerv, (GLenum pname, GLint* data), pname, data)
DRIVER_CALL(void, glGetProgramInfoLog, (GLuint program, GLsizei bufSize, GLsizei* length, GLchar* infoLog), program,
            bufSize, length, infoLog)
DRIVER_CALL(void, glGetProgramiv, (GLuint program, GLenum pname, GLint* params), program, pname, params)
DRIVER_CALL(void, glGetShaderInfoLog, (GLuint shader, GLsizei bufSize, GLsizei* length, GLchar* infoLog), shader,
            bufSize, length, infoLog)
DRIVER_CALL(void, glGetShaderiv, (GLuint shader, GLenum pname, GLint* params), shader, pname, params)
DRIVER_CALL(GLint, glGetUniformLocation, (GLuint program, const GLchar* name), program, name)
DRIVER_CALL(void, glLinkProgram, (GLuint program), program)
DRIVER_CALL(void, glReadPixels,
            (GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void* pixels), x, y, width,
            height, format, type, pixels)
DRIVER_CALL(void, glRenderbufferStorage, (GLenum target, GLenum internalformat, GLsizei width, GLsizei height), target,
            internalformat, width, height)
DRIVER_CALL(void, glScissor, (GLint x, GLint y, GLsizei width, GLsizei height), x, y, width, height)
DRIVER_CALL(void, glShaderSource, (GLuint shader, GLsizei count, const GLchar* const* string, const GLint* length),
            shader, count, string, length)
DRIVER_CALL(void, glTexImage2D,
            (GLenum target, GLint level, GLint internalformat, GLsizei width, GLsizei height, GLint border,
             GLenum format, GLenum type, const void* pixels),
            target, level, internalformat, width, height, border, format, type, pixels)
DRIVER_CALL(void, glTexParameteri, (GLenum target, GLenum pname, GLint param), target, pname, param)
DRIVER_CALL(void, glTexStorage2D, (GLenum target, GLsizei levels, GLenum internalformat, GLsizei width, GLsizei height),
            target, levels, internalformat, width, height)
DRIVER_CALL(void, glTexSubImage2D,
            (GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height, GLenum format,
             GLenum type, const void* pixels),
            target, level, xoffset, yoffset, width, height, format, type, pixels)
DRIVER_CALL(void, glUniform1f, (GLint location, GLfloat v0), location, v0)
DRIVER_CALL(void, glUniform1i, (GLint location, GLint v0), location, v0)
DRIVER_CALL(void, glUniform2f, (GLint location, GLfloat v0, GLfloat v1), location, v0, v1)
DRIVER_CALL(void, glUniform3f, (GLint location, GLfloat v0, GLfloat v1, GLfloat v2), location, v0, v1, v2)
DRIVER_CALL(void, glUniform4f, (GLint location, GLfloat v0, GLfloat v1, GLfloat v2, GLfloat v3), location, v0, v1, v2,
            v3)
DRIVER_CALL(void, glUniformMatrix4fv, (GLint location, GLsizei count, GLboolean transpose, const GLfloat* value),
            location, count, transpose, value)
DRIVER_CALL(void, glUseProgram, (GLuint program), program)
DRIVER_CALL(void, glVertexAttrib1f, (GLuint index, GLfloat x), index, x)
DRIVER_CALL(void, glVertexAttribPointer,
            (GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride, const void* pointer), index,
            size, type, normalized, stride, pointer)
DRIVER_CALL(void, glViewport, (GLint x, GLint y, GLsizei width, GLsizei height), x, y, width, height)
// NOLINTEND
