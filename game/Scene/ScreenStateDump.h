// The state dump's "screen": the layout the screen has (compact on a phone, regular elsewhere)
// and what this platform leaves out of the interface, with the reason.
#pragma once

namespace engine {
class Canvas;
}

// Registers "screen" for the scene's root canvas; a canvas that is gone dumps as null.
void RegisterScreenStateDump(engine::Canvas& canvas);
