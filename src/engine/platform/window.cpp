/*
 * Opens the game's window through SDL with an OpenGL ES 3 context, and turns SDL's events into
 * input for the game. The constructor starts the video system, then tries window and context
 * together, first with depth and stencil and then without. After that `Poll` drains the event
 * queue: keys, mouse and fingers go to Input in virtual screen coordinates, while window events
 * change a status that is kept between calls and returned as a copy. `Present` shows what has been
 * drawn.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <fmt/core.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include <algorithm>
#include <map>
#include <string_view>

#include "engine/platform/input.h"
#include "engine/platform/platform.h"

namespace engine {
namespace {

/// The share of the display that a window may take, leaving room for its frame.
constexpr float kDisplayShare = 0.92f;
// SDL gives keys without a character, such as arrows and function keys, codes far above this, so
// `OnKey` drops them.
constexpr int kLastAsciiKey = 127;

/// Keeps the video system up for as long as it lives.
class Video {
public:
    explicit Video(bool offscreen) {
        // SDL would otherwise make mouse events out of touches and touches out of mouse events,
        // and one tap would be queued twice, by `OnFinger` and by `OnMouseButton`.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // While a button is held the mouse is captured, so a drag that leaves the window still
        // gets its release.
        SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
        // The click that brings the window to the front also counts as a click in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        if (offscreen) {
            // The override priority beats a driver named in the environment; the plain hint for
            // X11 below gives way to one.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        } else if (!SDL_getenv("XDG_RUNTIME_DIR")) {
            // Wayland cannot work without that folder, and would say so on standard error.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
        }

        // A driver that shows nothing is accepted only if it was asked for, by the hint above or
        // by the variable SDL_VIDEODRIVER, which `SDL_GetHint` reads too.
        const bool unseenByChoice = SDL_GetHint(SDL_HINT_VIDEODRIVER) && IsUnseen(SDL_GetHint(SDL_HINT_VIDEODRIVER));
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        // Without a display SDL falls back on a driver that shows nothing.
        if (started && (unseenByChoice || !IsUnseen(SDL_GetCurrentVideoDriver()))) return;
        // A constructor that throws gets no destructor call, so the video system is stopped here.
        if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw StartupError("There is no display to open a window on; start the game from a desktop, or set DISPLAY.");
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

private:
    static bool IsUnseen(std::string_view driver) {
        return driver == "offscreen" || driver == "dummy" || driver == "evdev";
    }
};

/// With depth and stencil the painter can draw straight into the window; without, it draws apart and copies.
void AskForGles3(bool depthAndStencil) {
    // SDL reads these attributes when it creates a window and its context, so they must be set
    // before `OpenWindow`.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthAndStencil ? 24 : 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, depthAndStencil ? 8 : 0);
}

SDL_Window* OpenWindow(const Window::Options& options) {
    float scale = 1.0f;
    SDL_Rect room;
    // If the display's bounds cannot be had, the scale stays 1. A window of 540 by 960 on a usable
    // area of 1366 by 768 is too tall: the width would allow a scale of 2.33, the height only
    // 0.736, and the smaller gives about 397 by 707.
    if (!options.offscreen && SDL_GetDisplayUsableBounds(0, &room) == 0 &&
        (options.width > room.w || options.height > room.h)) {
        scale = std::min(kDisplayShare * room.w / options.width, kDisplayShare * room.h / options.height);
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    return SDL_CreateWindow("Marrowvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            RoundToInt(options.width * scale), RoundToInt(options.height * scale), flags);
}

void OnKey(const SDL_KeyboardEvent& event) {
    // The back button of a phone or remote control acts as Escape.
    const SDL_Keycode code = event.keysym.sym == SDLK_AC_BACK ? SDLK_ESCAPE : event.keysym.sym;
    // The repeats that a held key sends are dropped, so one press queues one key down.
    if (!event.repeat && code <= kLastAsciiKey) Input::QueueKey(Key{code}, event.state == SDL_PRESSED);
}

// Runs at each `Poll`, so a change the game makes to these wishes takes effect at the next one.
void ApplyScreenWishes() {
    if (Screen::KeepsAwake()) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
    SDL_ShowCursor(Screen::CursorVisible() ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace

// Members are destroyed in reverse order: the context, then its window, and the video system last,
// since the other two need it. Keep `video` declared first.
struct Window::State {
    explicit State(bool offscreen) : video(offscreen) {}

    // This is in window units, as mouse events are; on a dense display the framebuffer can have
    // more pixels.
    Vec2 Size() const {
        int width = 0, height = 0;
        SDL_GetWindowSize(window.get(), &width, &height);
        return {static_cast<float>(width), static_cast<float>(height)};
    }

    Vec2 ToScreen(float x, float y) const {
        const Vec2 size = Size();
        return Screen::FromWindow({x, y}, RoundToInt(size.x), RoundToInt(size.y));
    }

    void OnMouseMove(const SDL_MouseMotionEvent& event) const {
        const Vec2 position = ToScreen(event.x, event.y);
        Input::QueueMousePosition(position);
        // Moving the mouse counts as a touch only while the left button is held; the position is
        // queued either way.
        if (event.state & SDL_BUTTON_LMASK) Input::QueueTouchMove(position);
    }

    void OnMouseButton(const SDL_MouseButtonEvent& event) const {
        const bool down = event.state == SDL_PRESSED;
        // The right and middle buttons are keys only. The left is both a key and a touch, queued
        // without a finger number.
        if (event.button == SDL_BUTTON_RIGHT) Input::QueueKey(Key::Fire2, down);
        if (event.button == SDL_BUTTON_MIDDLE) Input::QueueKey(Key::Fire3, down);
        if (event.button != SDL_BUTTON_LEFT) return;
        Input::QueueKey(Key::Fire1, down);
        if (down) {
            Input::QueueTouchDown(ToScreen(event.x, event.y));
        } else {
            Input::QueueTouchUp(ToScreen(event.x, event.y));
        }
    }

    void OnFinger(const SDL_TouchFingerEvent& event) {
        // A touch pad reports fingers too, but they are not on the picture.
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        // SDL gives finger positions as 0 to 1 across the window, so they are scaled to window
        // units before `ToScreen`.
        const Vec2 size = Size();
        const Vec2 position = ToScreen(event.x * size.x, event.y * size.y);
        // SDL's finger ids can be any 64-bit number. Each touch gets the next small one instead,
        // counted up from the mouse's, so that no finger is taken for the mouse or for an earlier
        // touch.
        if (event.type == SDL_FINGERDOWN) fingers[event.fingerId] = ++lastFinger;
        const auto finger = fingers.find(event.fingerId);
        // A finger whose landing was not seen has no number, and its moves and lifting are
        // ignored.
        if (finger == fingers.end()) return;

        if (event.type == SDL_FINGERDOWN) {
            Input::QueueTouchDown(position, finger->second);
        } else if (event.type == SDL_FINGERMOTION) {
            Input::QueueTouchMove(position, finger->second);
        } else {
            Input::QueueTouchUp(position, finger->second);
            fingers.erase(finger);
        }
    }

    void OnWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                // Not every window manager reports the restoring, and a game that missed it would stay paused.
                status.focused = true;
                status.minimized = false;
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST: status.focused = false; break;
            case SDL_WINDOWEVENT_MINIMIZED: status.minimized = true; break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: status.minimized = false; break;
            default: break;
        }
    }

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(SDL_GLContext)> context{nullptr, SDL_GL_DeleteContext};
    Status status;
    std::map<SDL_FingerID, int> fingers;
    int lastFinger = Input::kMouseFinger;
};

Window::Window(const Options& options) {
#ifdef __SANITIZE_ADDRESS__
    // D-Bus never frees all that it allocates while SDL starts it.
    const __lsan::ScopedDisabler notOurs;
#endif
    state = std::make_unique<State>(options.offscreen);
    for (const bool depthAndStencil : {true, false}) {
        // The second round runs only if the first gave no context. Either step can fail for want
        // of a fitting framebuffer format, and as the format belongs to the window, a new window
        // is opened too.
        if (state->context) break;
        AskForGles3(depthAndStencil);
        state->window.reset(OpenWindow(options));
        if (state->window) state->context.reset(SDL_GL_CreateContext(state->window.get()));
    }
    if (!state->context) {
        throw StartupError(fmt::format(
            "OpenGL ES 3 is not available ({}); install a graphics driver, such as libgl1-mesa-dri.", SDL_GetError()));
    }
    // One swap for each refresh of the display, where the driver allows it.
    SDL_GL_SetSwapInterval(1);
    // SDL may begin with text input on, which can bring up an on-screen keyboard or an input
    // method that swallows keys.
    SDL_StopTextInput();
}

Window::~Window() = default;

Window::Status Window::Poll() {
    ApplyScreenWishes();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            // Nothing sets this back, so once closed, each later `Poll` reports it again.
            case SDL_QUIT: state->status.closed = true; break;
            case SDL_WINDOWEVENT: state->OnWindow(event.window); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: OnKey(event.key); break;
            case SDL_MOUSEMOTION: state->OnMouseMove(event.motion); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: state->OnMouseButton(event.button); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: state->OnFinger(event.tfinger); break;
            default: break;
        }
    }
    return state->status;
}

Viewport Window::Framebuffer() const {
    Viewport whole;
    // Asked for in pixels, not window units, since the window allows high density.
    SDL_GL_GetDrawableSize(state->window.get(), &whole.width, &whole.height);
    return whole;
}

Viewport Window::Picture() const {
    const Viewport whole = Framebuffer();
    return Screen::Letterbox(whole.width, whole.height);
}

void Window::Present() {
    SDL_GL_SwapWindow(state->window.get());
}

void Window::ShowProblem(const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Marrowvane", text.c_str(), nullptr);
}

}  // namespace engine

#ifdef __SANITIZE_ADDRESS__
// The graphics driver stays loaded: unloaded, whatever its globals hold would be reported as leaked.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
