#pragma once

#include "engine/host/application.h"

// Lets data name every class of every layer.
void RegisterAllClasses();

// How the game starts, in its window and under the tools alike.
Engine::Application::Options TumboOptions(std::string assetFolder, std::string dataFolder);

// "assets" beside the running program.
std::string BakedAssetFolder();
