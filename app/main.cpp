#include "app/tumbo.h"

int main() { RegisterAllClasses(); }
