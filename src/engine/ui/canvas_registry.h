#pragma once
// The canvases that are enabled now, for the passes that walk every canvas.
#include "platform/ui/canvas.h"

#include <vector>

namespace aisle {

void RegisterCanvas(Canvas& canvas);
void UnregisterCanvas(const Canvas& canvas);
// The enabled outermost canvases, lowest sortingOrder first; canvases of the
// same order keep the order they were enabled in. The list is rebuilt on
// each call into the same storage, so take what you need before game code runs.
const std::vector<Canvas*>& CanvasesInDrawOrder();

} // namespace aisle
