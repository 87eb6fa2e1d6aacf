#pragma once

// Placing, dragging and demolishing. Not built yet: nothing costs anything.
class ConstructionTool {
public:
    // The placement cost of the ghost, or the cost of the area being destroyed.
    int getCurrentCost() const { return 0; }
};
