// The least that any program must do to show a frame: the yardstick for the app's start and its memory.

#include <GLES2/gl2.h>
#include <SDL.h>
#include <unistd.h>

#include <cstdio>

int main()
{
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    if (!SDL_GL_CreateContext(SDL_CreateWindow("empty", 0, 0, 1366, 768, SDL_WINDOW_OPENGL)))
        return 1;
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
    std::fputs("drawn\n", stderr);
    pause(); // Until it has been measured and is killed.
}
