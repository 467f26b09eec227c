// The entry point of the backend module that the game's binary loads (LoadedDesktopBackend).
#include "engine/sdl/LinkedDesktopBackend.h"

extern "C" engine::sdl::DesktopBackend* InlayDesktopBackend() { return &engine::sdl::LinkedDesktopBackend(); }
