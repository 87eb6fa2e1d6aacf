#include "world/ConstructionTool.h"

int parseConstructionKind(const std::string& kind) {
    if (kind == "path") return 0;
    if (kind == "rect") return 1;
    if (kind == "bridge") return 2;
    return 3;
}
