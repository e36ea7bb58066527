#pragma once

namespace Orvane {
class UINavigationController;
}

// Leaves a menu for a run. The first run of all begins with the tutorial.
void StartRun(Orvane::UINavigationController& navigationController);
