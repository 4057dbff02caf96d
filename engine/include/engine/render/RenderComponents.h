#pragma once

namespace engine {

// Registers the drawing component types (SpriteRenderer, Camera) with the ComponentRegistry, and
// sprites (".svg", ".png") with Resources as kind "Sprite". Safe to call more than once.
void RegisterRenderComponents();

} // namespace engine
