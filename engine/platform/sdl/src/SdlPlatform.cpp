#include "engine/sdl/SdlPlatform.h"

#include <SDL_image.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "GraphicsDevice.h"
#include "engine/sdl/SystemLanguages.h"
#include "SdlControllers.h"
#include "SdlHandles.h"
#include "SdlInputTranslator.h"
#include "SdlRumble.h"
#include "SdlSubsystem.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/sdl/SdlRenderer.h"

namespace engine::sdl {
namespace {

constexpr Uint32 kFrameMilliseconds = 1000 / 60;
constexpr int kIconSize = 256;

RendererPtr MakeRenderer(SDL_Window* window, bool software) {
  // A renderer named in SDL_RENDER_DRIVER is the user's choice, and SDL's to make.
  const bool named = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  if (!software && (named || HasGraphicsDevice())) {
    if (SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) {
      return RendererPtr(accelerated);
    }
    Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
  }
  // Into the window's own pixels, not through a texture of an OpenGL context opened for it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  RendererPtr renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
  if (!renderer) throw std::runtime_error(std::string("cannot make a renderer: ") + SDL_GetError());
  return renderer;
}

// What a window event does to the picture on screen.
enum class PictureLoss {
  None,
  OnScreen,  // shown or uncovered: the system's copy is gone, the window's own pixels stand
  Drawn,     // a new size: the window's pixels are gone too
};

PictureLoss LossOf(Uint8 event) {
  switch (event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
      return PictureLoss::OnScreen;
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
      return PictureLoss::Drawn;
    default:
      return PictureLoss::None;
  }
}

// The application icon, when the art has one.
void SetIcon(SDL_Window* window) {
  const Sprite icon = Resources::LoadSprite("Image/icon");
  if (!icon) return;
  SurfacePtr surface;
  if (icon->vector) {
    if (SDL_RWops* file = SDL_RWFromFile(icon->file.c_str(), "rb")) {
      surface.reset(IMG_LoadSizedSVG_RW(file, kIconSize, kIconSize));
      SDL_RWclose(file);
    }
  } else {
    surface.reset(IMG_Load(icon->file.c_str()));
  }
  if (surface) SDL_SetWindowIcon(window, surface.get());
  else Log::Warning("Cannot load the window icon " + icon->file + ": " + IMG_GetError());
}

}  // namespace

struct SdlPlatform::State {
  explicit State(const WindowOptions& options) : video(SDL_INIT_VIDEO) {
    // Hidden until its first frame is drawn: the player never sees it empty or half drawn.
    window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    target = MakeRenderer(window.get(), options.software);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(target.get(), &info);
    vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    renderer = std::make_unique<SdlRenderer>(target.get(), options.rasterCacheFolder);
    SDL_StopTextInput();  // SDL starts with text input on; fields turn it on when focused
    wakeEvent = SDL_RegisterEvents(1);
    if (wakeEvent == static_cast<Uint32>(-1)) wakeEvent = SDL_USEREVENT;
    UpdateGeometry();
  }

  void UpdateGeometry() {
    int w = 0, h = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window.get(), &w, &h);
    SDL_GetRendererOutputSize(target.get(), &dw, &dh);
    const Vector2 drawable(static_cast<float>(dw), static_cast<float>(dh));
    input.SetGeometry({w > 0 ? drawable.x / w : 1.0f, h > 0 ? drawable.y / h : 1.0f}, drawable);
  }

  SdlSubsystem video;
  WindowPtr window;
  RendererPtr target;
  std::unique_ptr<SdlRenderer> renderer;
  SdlInputTranslator input;
  SdlControllers controllers;
  bool vsync = false;
  bool shown = false;
  std::vector<SDL_Rect> presentRects;  // reused by every partial present
  Uint32 lastPresent = 0;
  Uint32 wakeEvent = 0;  // pushed by Wake; carries nothing
};

SdlPlatform::SdlPlatform(const WindowOptions& options) {
  // Touch arrives as finger events only; SDL's mouse copies of it would press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Asked for software, the window's own pixels stay in software too: SDL would otherwise put
  // them in an OpenGL texture, loading the very drivers the choice is meant to avoid.
  if (options.software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  else SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  state_ = std::make_unique<State>(options);
}

SdlPlatform::~SdlPlatform() = default;

void SdlPlatform::PollEvents(std::vector<InputEvent>& events) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == state_->wakeEvent) continue;
    switch (e.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING:
        Application::Quit();
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        PlayerPrefs::Save();
        break;
      case SDL_WINDOWEVENT:
        state_->UpdateGeometry();
        switch (LossOf(e.window.event)) {
          case PictureLoss::OnScreen:
            // Drawn in software, the window's pixels still hold the last picture: they are sent
            // again instead of drawn again (the first frame's show would redraw it all).
            if (state_->renderer->PictureIntact()) SDL_UpdateWindowSurface(state_->window.get());
            else state_->renderer->ForgetPicture();
            break;
          case PictureLoss::Drawn:
            state_->renderer->ForgetPicture();
            break;
          case PictureLoss::None:
            break;
        }
        Scene::MarkDirty();  // a picture not kept is drawn anew; one kept finds nothing changed
        state_->input.Translate(e, events);  // a lost focus is input too
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_F11) {
          if (!e.key.repeat) SetFullscreen(!IsFullscreen());
          break;
        }
        state_->input.Translate(e, events);
        break;
      default:
        if (!state_->controllers.Translate(e, events)) state_->input.Translate(e, events);
        break;
    }
  }
}

Vector2 SdlPlatform::ScreenSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(state_->target.get(), &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

float SdlPlatform::PixelDensity() const {
  int windowWidth = 0, windowHeight = 0;
  SDL_GetWindowSize(state_->window.get(), &windowWidth, &windowHeight);
  const float drawableWidth = ScreenSize().x;
  return windowWidth > 0 && drawableWidth > 0 ? drawableWidth / static_cast<float>(windowWidth) : 1;
}

Renderer* SdlPlatform::renderer() { return state_->renderer.get(); }

void SdlPlatform::Present() {
  const bool first = !state_->shown;
  if (first) SDL_ShowWindow(state_->window.get());
  state_->shown = true;
  // A frame that redrew a few regions sends the window those alone.
  const std::vector<PixelRect>& regions = state_->renderer->regionsDrawn();
  if (!first && !regions.empty()) {
    std::vector<SDL_Rect>& rects = state_->presentRects;
    rects.clear();
    for (const PixelRect& r : regions) rects.push_back({r.x, r.y, r.w, r.h});
    SDL_RenderFlush(state_->target.get());
    SDL_UpdateWindowSurfaceRects(state_->window.get(), rects.data(), static_cast<int>(rects.size()));
  } else {
    SDL_RenderPresent(state_->target.get());
  }
  if (first) SetIcon(state_->window.get());  // off the way to the first picture
  if (state_->vsync) return;
  // Without vsync an animation would redraw as fast as the processor allows.
  const Uint32 elapsed = SDL_GetTicks() - state_->lastPresent;
  if (elapsed < kFrameMilliseconds) SDL_Delay(kFrameMilliseconds - elapsed);
  state_->lastPresent = SDL_GetTicks();
}

void SdlPlatform::WaitForEvents(std::optional<double> timeoutSeconds) {
  if (!timeoutSeconds) {
    SDL_WaitEvent(nullptr);
    return;
  }
  // Rounded up: waking a little early would only spin a frame that has nothing to do yet.
  const int milliseconds = static_cast<int>(std::ceil(*timeoutSeconds * 1000));
  if (milliseconds > 0) SDL_WaitEventTimeout(nullptr, milliseconds);
}

void SdlPlatform::Wake() {
  SDL_Event wake{};
  wake.type = state_->wakeEvent;
  SDL_PushEvent(&wake);
}

void SdlPlatform::SetFullscreen(bool fullscreen) {
  if (SDL_SetWindowFullscreen(state_->window.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warning(std::string("Cannot change full screen: ") + SDL_GetError());
  }
  state_->UpdateGeometry();
  state_->renderer->ForgetPicture();
  Scene::MarkDirty();
}

bool SdlPlatform::IsFullscreen() const { return (SDL_GetWindowFlags(state_->window.get()) & SDL_WINDOW_FULLSCREEN) != 0; }

void SdlPlatform::SetTextInputActive(bool active) {
  if (active) SDL_StartTextInput();
  else SDL_StopTextInput();
}

std::vector<std::string> SdlPlatform::PreferredLanguages() const { return SystemPreferredLanguages(); }

void SdlPlatform::SetClipboardText(const std::string& utf8) {
  if (SDL_SetClipboardText(utf8.c_str()) != 0) Log::Warning(std::string("Cannot copy to the clipboard: ") + SDL_GetError());
}

std::string SdlPlatform::ClipboardText() const {
  // SDL hands out a copy to free, empty when the clipboard holds no text.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? std::string(text.get()) : std::string();
}

void SdlPlatform::Vibrate(int milliseconds) {
  if (!rumble_) rumble_ = std::make_unique<SdlRumble>();
  rumble_->Buzz(milliseconds);
}

}  // namespace engine::sdl
