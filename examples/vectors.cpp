#include "demo_sections.h"

void demo_vectors() {}
