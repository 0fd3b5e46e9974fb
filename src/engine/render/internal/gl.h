#pragma once
// OpenGL ES 3 for the render module's own sources. Never include this from a public header.
#include <GLES3/gl3.h>
