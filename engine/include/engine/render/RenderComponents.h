#pragma once

namespace engine {

// Registers the drawing and UI component types (SpriteRenderer, Camera, Canvas, RectTransform,
// Image, Text, Button, Toggle, Slider, Scrollbar, ScrollRect, VerticalLayoutGroup, RectMask,
// EventSystem) with the ComponentRegistry, and sprites (".svg", ".png") with Resources as kind
// "Sprite". Safe to call more than once.
void RegisterRenderComponents();

} // namespace engine
