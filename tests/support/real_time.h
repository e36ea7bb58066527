#pragma once

#include "engine/core/function_ref.h"
#include "engine/host/application.h"

// Runs frames until `isOver`, which waits on another thread, holds: an answer from a server, a picture of a video.
// It sleeps between them, so that the virtual clock reaches no time-out first. False after twenty real seconds.
bool StepUntilAnswered(Engine::Application& application, Engine::FunctionRef<bool()> isOver);
