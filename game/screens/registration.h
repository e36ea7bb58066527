#pragma once

// Lets data name the classes of this folder.
void RegisterScreenClasses();
