#pragma once

namespace engine {

// Registers the UI component types (Canvas, RectTransform, Image, Text, Button, Toggle, Slider,
// Scrollbar, ScrollRect, VerticalLayoutGroup, RectMask, EventSystem) with the ComponentRegistry
// and adds the canvases' layer to the render systems. Safe to call more than once.
void RegisterUiComponents();

} // namespace engine
